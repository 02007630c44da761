/*
 * Asks the platform's installation service for another app by id, inside a breadcrumb trace, and
 * takes a standard exception for a no.
 */
#include "packages/native_bindings/InstallChecker.h"

#include "base/text/Text.h"
#include "packages/breadcrumbs/PluginBreadcrumbs.h"
#include "platform/Services.h"
#include "platform/services/Installation.h"

namespace AppInstalledChecker::InstallChecker {

bool IsAppInstalled(std::string_view appId, std::string_view /*urlScheme*/) {
    return PluginBreadcrumbTool::PluginBreadcrumbs::Trace("app_installed_checker_is_app_installed", [&] {
        try {
            // " Com.Example.App " is looked up as "com.example.app".
            return Platform::Get<Platform::Installation>().HasOtherApp(Text::ToLowerAscii(Text::Trim(appId)));
        } catch (const std::exception&) {
            return false;
        }
    });
}

} // namespace AppInstalledChecker::InstallChecker
