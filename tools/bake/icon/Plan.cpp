// The game's icon for the desktop, which installs it beside its entry in the menu: the app icon of the brand's art,
// as a picture file of its own.

#include "bake/core/Job.h"
#include "bake/core/Surface.h"

namespace Bake::Icon {

void Plan(Planner& planner) {
    planner.Add(
        {.name = "desktop icon",
         .group = "desktop",
         .input = "brand/app_icon",
         .run =
             [](Output& output, const SpriteLibrary& library) {
                 output.files.push_back({"desktop/calvoria.png", Surface(library.at("brand/app_icon").image).ToPng()});
             },
         .uses = {"app_icon"}});
}

} // namespace Bake::Icon
