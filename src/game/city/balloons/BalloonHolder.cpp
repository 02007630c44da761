/*
 * Keeps a share in the balloon while it is on show and puts its icon on the host; either of the
 * balloon's events ends both.
 */
#include "game/city/balloons/BalloonHolder.h"

#include "game/city/balloons/BalloonView.h"
#include "game/world/icons/GridTileIconManager.h"

using TALMOEngine::GridTileIconManager;

void BalloonHolder::Show(std::shared_ptr<Balloon> balloon, Engine::Object& host, std::string_view hostKind) {
    // A null balloon is refused with the same error as a second one.
    if (!balloon || _balloon) {
        Log::Error("Can't show two balloons on a {}.", hostKind);
        return;
    }
    _balloon = balloon;
    _host = host;
    balloon->CollectedEvent += Bind(this, &BalloonHolder::OnBalloonGone);
    balloon->ExpiredEvent += Bind(this, &BalloonHolder::OnBalloonGone);
    if (auto* view = host.Require<GridTileIconManager>().SetIcon<BalloonView>(balloon->GridTileIcon()))
        view->Init(std::move(balloon));
}

void BalloonHolder::OnBalloonGone() {
    // The move empties the holder, making room for the next balloon, while the local share keeps
    // this one alive for the lines below.
    const std::shared_ptr<Balloon> balloon = std::move(_balloon);
    balloon->CollectedEvent -= Bind(this, &BalloonHolder::OnBalloonGone);
    balloon->ExpiredEvent -= Bind(this, &BalloonHolder::OnBalloonGone);
    // The icon is found by the balloon's icon type, which must therefore not change while it is on
    // show.
    _host->Require<GridTileIconManager>().RemoveIcon(balloon->GridTileIcon());
}
