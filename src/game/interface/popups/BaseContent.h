#pragma once

#include "game/interface/popups/ContentParams.h"
#include "game/interface/popups/PopupBaseView.h"

/// One tab page of a popup.
class BaseContent : public Engine::Component {
public:
    bool IsOpen() const { return _isOpen; }
    /// The popup that it is shown in; null while it is closed.
    PopupBaseView* PopupView() const { return _popupView.Get(); }

    void Setup(const ContentParams& contentParams, PopupBaseView& popupView);
    void OpenContentView();
    void CloseContentView();

protected:
    virtual void ContentViewOpenEffect();
    virtual void ContentViewCloseEffect();
    virtual void OnSetup(const ContentParams& contentParams) = 0;
    virtual void OnContentOpened() = 0;
    virtual void OnContentClosed() = 0;

private:
    Handle<PopupBaseView> _popupView;
    bool _isOpen = false;
};
