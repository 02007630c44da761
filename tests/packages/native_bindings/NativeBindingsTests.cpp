/*
 * Tests the device bindings against a phone whose answers can be set or made to fail. A failure on
 * the platform's side must not reach the caller: it turns into a fallback value, and for the
 * referrer a log line as well. Identifiers are settled once and then kept. The last test covers
 * the limited trail of breadcrumbs that such calls leave.
 */
#include "base/Guid.h"
#include "packages/breadcrumbs/PluginBreadcrumbs.h"
#include "packages/native_bindings/InstallChecker.h"
#include "packages/native_bindings/NativeBindings.h"
#include "platform/stand_ins/LocalInstallation.h"
#include "support/EngineTest.h"

namespace {

using namespace OrvaneNativeBindings;
using namespace PluginBreadcrumbTool::PluginBreadcrumbs;

struct Phone final : Platform::LocalInstallation {
    std::string AdvertisingId() override { return advertisingId.value(); }
    std::string AppSetId() override { return appSetId.value(); }
    Referral KnownReferral() override { throw Error("no store"); }
    // Answers true or throws but never gives false, so a "not installed" result comes from the
    // failure being handled.
    bool HasOtherApp(const std::string& package) override { return package == "net.other" ? true : throw Error("no"); }

    /// Without a value, asking throws.
    std::optional<std::string> advertisingId;
    std::optional<std::string> appSetId;
};

class NativeBindingsTest : public Support::EngineTest {
protected:
    // Declared before `bindings`, so the phone is in place when the instance is fetched.
    Phone& phone = Platform::Install<Platform::Installation, Phone>();
    INativeBindings& bindings = NativeBindings::Instance();
};

TEST_F(NativeBindingsTest, AWithheldAdvertisingIdGivesWayToTheAppSetIdForGood) {
    // The text of a default Guid counts as withheld, and the app set id takes its place.
    phone.advertisingId = Guid().ToString();
    phone.appSetId = "app set";
    EXPECT_EQ(bindings.UniqueID(), "app set");

    // A usable id comes too late: the one chosen first stays.
    phone.advertisingId = "advertising";
    EXPECT_EQ(bindings.AdvertisingID(), "app set");
    EXPECT_EQ(bindings.VendorID(), "app set");
}

TEST_F(NativeBindingsTest, WhenThePlatformFailsIdentifiersAreMadeUpAndKept) {
    const std::string unique = bindings.UniqueID();

    EXPECT_TRUE(Guid::TryParse(unique));
    EXPECT_EQ(bindings.UniqueID(), unique);
    // A set of size 3 means that the three made-up identifiers all differ.
    EXPECT_EQ(std::set({unique, bindings.VendorID(), bindings.DeviceUUID()}).size(), 3);
}

TEST_F(NativeBindingsTest, DescribesTheDevice) {
    device.language = "de";
    // A language without a country is not enough for a tag, so the list falls back to "en-US".
    device.country = "";
    EXPECT_THAT(bindings.PreferredLanguages(), testing::ElementsAre("en-US"));
    device.country = "AT";
    EXPECT_EQ(bindings.CountryCode(), "AT");

    EXPECT_EQ(bindings.DeviceFormFactor(), DeviceFormFactor::Tablet);
    window.size = {480, 300};
    EXPECT_EQ(bindings.DeviceFormFactor(), DeviceFormFactor::Phone);

    // The name is trimmed and lowercased on the way, since the phone knows only "net.other".
    EXPECT_TRUE(AppInstalledChecker::InstallChecker::IsAppInstalled(" Net.Other ", ""));
    EXPECT_FALSE(AppInstalledChecker::InstallChecker::IsAppInstalled("net.missing", ""));
}

TEST_F(NativeBindingsTest, ACallThatFailedStaysInTheTrailWhileCompletedOnesCanGo) {
    EXPECT_EQ(bindings.Referrer(), "");
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::StartsWith(
                                "[InstallReferrerGooglePlay] Failed to call 'getReferrerUrl'. Reason: no store")));

    // The trail holds 25. The failed call keeps its place, which leaves 24 for the newest
    // completed ones, "16" to "39".
    for (int i = 0; i < 40; ++i)
        Trace(std::to_string(i), [] {});
    ASSERT_EQ(GetBreadcrumbs().size(), 25);
    EXPECT_EQ(GetBreadcrumbs()[0]->Name(), "install_referrer_method_getReferrerUrl");
    EXPECT_EQ(GetBreadcrumbs()[1]->Name(), "16");

    // None of these has completed. Once there is no completed breadcrumb left to drop, the oldest
    // goes, even the failed one.
    for (int i = 0; i < 25; ++i)
        AddBreadcrumb("hanging");
    EXPECT_EQ(GetBreadcrumbs()[0]->Name(), "hanging");
}

} // namespace
