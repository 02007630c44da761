/*
 * Builds the welcome scene: the persistent managers, the loading screen with its play and link
 * buttons, a corner for other games, and the cloud save resolver. The two controllers are created
 * before any picture, because the node tree binds its buttons to them and writes its labels and
 * panels into their parts. Those parts stay empty until AddTitleScreen has built the tree. The
 * order of the objects is also their starting order.
 */
#include "app/scenes/SceneBuilders.h"

#include "app/scenes/TitlePieces.h"
#include "game/shell/cloud/SceneCloudSaveResolver.h"
#include "game/shell/startup/KVBLoadingScreen.h"
#include "game/shell/startup/KVBPersistentManagers.h"
#include "game/shell/startup/ServiceRegisterers.h"
#include "game/social/cross_promo/LoadingScreenController.h"

namespace App {
namespace {

using namespace Kit;
using Screen = KVBLoadingScreen;

// Gives a button for each link that has an address, in the order below. With no addresses at all
// the list is empty, and so is the row that holds it.
Nodes LinkButtons(Screen& screen) {
    Nodes buttons;
    // Takes the handler as a member pointer, so that each link is one line: its address, its text
    // key and the method it opens.
    const auto add = [&](std::string_view link, const char* key, void (Screen::*open)()) {
        if (Links::HasAddress(link))
            buttons.push_back(TextButton(Tone::Cream, key, Bind(&screen, open)).FontSize(19).MinWidth(120).Height(52));
    };
    add(Links::Website, "link_website", &Screen::OnOVClick);
    add(Links::Partner, "link_partner", &Screen::OnOpenBrelloGames);
    add(Links::Facebook, "link_facebook", &Screen::OnFacebookClick);
    add(Links::Twitter, "link_twitter", &Screen::OnTwitterClick);
    add(Links::TermsOfService, "link_terms_of_service", &Screen::OnTermsOfServiceClicked);
    add(Links::PrivacyPolicy, "link_privacy_policy", &Screen::OnPrivacyPolicyClicked);
    return buttons;
}

/// Another game of the maker's, in a corner; hidden while there is none.
Node MoreGames(KVB::LoadingScreenController& controller) {
    // The nodes below report themselves into this structure, through which the controller later
    // reaches them.
    KVB::LoadingScreenController::Parts& parts = controller.parts;
    // The text and the grid are left empty here. One panel serves as both the root and the
    // rectangle to compare with.
    return DarkPanel(Outlined({}, 20).Named("MoreGamesText").As(&parts.MoreGamesText),
                     FixedRow().Named("Grid").As(&parts.grid))
        .Spacing(6)
        .Padding(14, 10)
        .Named("MoreGames")
        .As(&parts.root)
        .As(&parts.rootCompareRect)
        .Pin(Anchor::UpperRight, {-24, -24});
}

Node Content(Screen& screen, KVB::LoadingScreenController& moreGames) {
    // A node is a description that can be kept and extended: the handle is attached a line later,
    // where the button takes its place in the column.
    const Node play = GreenButton("play", Bind(&screen, &Screen::OnPlayClick)).Named("Play").FontSize(40).Size(280, 96);
    return Column(Picture("brand/logo"), TallSpacer(), play.As(&screen.parts.playButton),
                  Row(LinkButtons(screen)).Named("Links"),
                  Row(Outlined({}, 18).Named("Version").As(&screen.parts.versionLabel), Spacer(),
                      Outlined({}, 18).Named("FriendCode").Verbatim().As(&screen.parts.friendCodeLabel)))
        .Padding({24, 24, 36, 16})
        .Holding(MoreGames(moreGames));
}

} // namespace

void BuildWelcomeScene(Engine::Scene& scene) {
    // The services are given as a template to the persistent managers, which come first so that
    // they start before the screen.
    scene.AddObject("Managers")
        .Add<KVBPersistentManagers>("Welcome",
                                    std::vector{Persistent<KVB::KVBLoadingScreenServiceLocatorRegisterer>("Services")});

    Engine::Object& controller = scene.AddObject("LoadingScreen");
    auto& screen = controller.Add<KVBLoadingScreen>();
    controller.Add<TALMOEngine::Serializing>("LoadingScreen", TALMO::Storage::StorageLifecycle::Player);
    // After the screen, which starts the library whose icons it shows.
    auto& moreGames = scene.AddObject("MoreGamesArea").Add<KVB::LoadingScreenController>();
    // Order 0 keeps this screen beneath the loader scenes, which use 1000.
    AddTitleScreen(scene, "Welcome", 0, Backdrop("brand/welcome"), Content(screen, moreGames));

    // After the screen, whose new game must not delete a city that has just come from the cloud.
    scene.AddObject("CloudResolver").Add<SceneCloudSaveResolver>();
}

} // namespace App
