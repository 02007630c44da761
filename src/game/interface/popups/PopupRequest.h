#pragma once

#include <typeinfo>

/// Names a popup and carries what it is to show. Any code may make one and hand it to the `PopupManager`.
///
/// Each kind of popup has a request class, whose constructor lives in a source file, so that its callers need not know
/// the popup's state or view.
class PopupRequest {
public:
    virtual ~PopupRequest() = default;

    /// The class of the popup's state.
    const std::type_info& PopupType() const { return *_popupType; }
    /// Whether it waits its turn while another popup shows, instead of opening on top of that.
    bool Enqueue() const { return _enqueue; }
    /// Asked at the moment of opening, which may be long after the request was made.
    virtual bool IsValid() const { return true; }

protected:
    PopupRequest(const std::type_info& popupType, bool enqueue) : _popupType(&popupType), _enqueue(enqueue) {}

private:
    const std::type_info* _popupType;
    bool _enqueue;
};
