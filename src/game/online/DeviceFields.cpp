/*
 * Appends fields that describe the device and where the install came from. The system version and
 * the referrer come from the native bindings, the rest from the hardware description, except for
 * the brand, which is fixed.
 */
#include "game/online/DeviceFields.h"

#include "framework/storage/Storage.h"
#include "packages/native_bindings/NativeBindings.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace {

/// The store forgets the referrer after a while, so the first that it tells is kept.
std::string StoredReferrer() {
    using namespace TALMO::Storage;
    // A reference into the saved data, so the assignment below changes the stored value itself.
    Save::Value& stored = Storage::Get(StorageLifecycle::Forever)->Root()["Referrer"];
    // A missing value, one that is not a string and an empty one are treated alike, so the
    // bindings are asked again on each call until they give a referrer.
    if (stored.Try<std::string>().value_or("").empty())
        stored = OrvaneNativeBindings::NativeBindings::Instance().Referrer();
    return stored.As<std::string>();
}

} // namespace

void AddDeviceFields(Platform::HttpFields& form) {
    const Platform::Hardware hardware = Platform::Get<Platform::Device>().Describe();
    form.insert(form.end(), {{"version_release", OrvaneNativeBindings::NativeBindings::Instance().DeviceOSVersion()},
                             {"referer", StoredReferrer()},
                             {"brand", "Calvoria"},
                             {"device", hardware.name},
                             {"manufacturer", hardware.graphics.vendor},
                             {"model", hardware.model}});
}
