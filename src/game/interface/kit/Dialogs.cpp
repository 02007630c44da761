#include "game/interface/kit/Dialogs.h"

#include "engine/ui/layout/LayoutElement.h"
#include "framework/tweening/InterfaceTracks.h"
#include "game/interface/kit/Buttons.h"
#include "game/interface/kit/Motions.h"
#include "game/interface/popups/PopupBaseView.h"
#include "game/interface/widgets/KVBCanvasScaler.h"
#include "game/interface/widgets/SafeAreaRect.h"

namespace Kit {
namespace {

using namespace Engine::UI;
using Engine::Object;

/// Gives its canvas a scaler that goes by whichever side of the window is the tighter, and damps only what is larger
/// than the reference.
class MatchTighterSide final : public Engine::Component {
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override {
        auto& scaler = Owner().GetOrAdd<KVB::KVBCanvasScaler>();
        const Vector2 reference = scaler.referenceResolution;
        const bool isNarrow = Cross(Engine::Screen::Size(), reference) < 0;
        // The same damping on either side of the reference's shape, although it is counted along different edges.
        const float edge = isNarrow ? reference.x : reference.y;
        scaler.matchWidthOrHeight = isNarrow ? 0 : 1;
        scaler.largeScreenThresholdInches = edge / scaler.referenceDPI;
        scaler.largeScreenDampeningFactor = DampingPerInchOfHeight * reference.y / edge;
    }

    static constexpr float DampingPerInchOfHeight = 0.02f;
};

/// Scales its object down for as long as that is larger than its parent.
class ShrinkToFit final : public Element {
    void OnLateUpdate() override {
        // Its size must be settled before it is measured, but a flush also calls everyone who follows the layout, so
        // there is one only when something is marked: an open dialog is seldom changed.
        if (Layout::IsPending())
            Layout::Flush();
        const Vector2 room = Transform().ParentRect()->Size();
        const Vector2 size = Transform().Size();
        const float scale = std::min({1.0f, room.x / std::max(size.x, 1.0f), room.y / std::max(size.y, 1.0f)});
        Owner().SetLocalScale({scale, scale});
    }
};

/// Hides a dialog's close button while another popup lies over the dialog, where it would stand beside the close button
/// of the one on top. One that its popup has hidden of its own accord stays so.
class HideWhenCovered final : public Engine::Component, public ICoveredPopupListener {
public:
    explicit HideWhenCovered(Handle<Object> part) : _part(part) {}

private:
    void OnPopupCovered(bool covered) override {
        if (!_part)
            return;
        if (covered && _part->IsActive()) {
            _part->SetActive(false);
            _hidden = true;
        } else if (!covered && std::exchange(_hidden, false)) {
            _part->SetActive(true);
        }
    }

    Handle<Object> _part;
    bool _hidden = false;
};

} // namespace

Object& ScreenCanvas(Object& object, int sortingOrder) {
    object.Add<Canvas>(Engine::Space::Screen, sortingOrder);
    object.Add<MatchTighterSide>();
    return Node("SafeArea").Add<KVB::SafeAreaRect>().AddTo(object);
}

Node DialogPanel(const DialogStyle& style, const Node& title, Action onClose, const Node& body) {
    const Node band = Row(title).Named("Band").On(SpriteOf("title", style.tone)).Padding({60, 60, 0, 8}).Height(68);
    // The padding is the panel's shadow.
    Node panel = Column(band.Grow(), body.Named("Content").Grow().GrowTall())
                     .Named("Dialog")
                     .On("ui/panel")
                     .Padding({12, 12, 8, 16})
                     .Spacing(0);
    if (style.width > 0)
        panel = panel.Width(style.width);
    if (onClose)
        panel =
            panel.Holding(CloseButton(std::move(onClose)).At(Anchor::UpperRight, {-32, -28})).With([](Object& object) {
                object.Add<HideWhenCovered>(*object.FindChild("Close"));
            });
    return style.height > 0 ? panel.Height(style.height) : panel;
}

Node Modal(const Node& content, Action onBackdropTapped) {
    const Node backdrop = Node("Backdrop").Add<Image>(Colors::Backdrop).Add<Button>(std::move(onBackdropTapped));
    const Node window = Stack(Stack(content).Named("Spring")).Named("Window").At(Anchor::MiddleCenter);
    return Node("Modal").Holding(backdrop, window.Add<ShrinkToFit>()).About("Spring").With([](Object& object) {
        Motions::PopIn(*object.FindDescendant("Spring"))
            .AddTrack<Tweening::ImageAlphaTweenerTrack>(object.FindChild("Backdrop")->Require<Image>(), 0.0f,
                                                        Colors::Backdrop.a,
                                                        Tweening::TrackTiming{.duration = Motions::OpenSeconds});
    });
}

Node Popup(PopupBaseView& view, const Node& content) {
    return Modal(content, Bind(&view, &PopupBaseView::OnBlackOverlayClicked)).With([&view](Object& object) {
        view.SetTweener(object.FindDescendant("Spring")->Require<Tweening::Tweener>());
    });
}

Node DialogAround(PopupBaseView& view, const DialogStyle& style, const Node& title, const Node& body) {
    return Popup(view, DialogPanel(style, title, Bind(&view, &PopupBaseView::OnCloseClicked), body));
}

} // namespace Kit
