/*
 * Sends the request on construction; the body's size is read before the move because
 * _uploadedBytes is declared before _transfer.
 */
#include "engine/web/WebRequest.h"

#include "platform/Services.h"

namespace Engine {

WebRequest::WebRequest(Platform::HttpRequest request)
    : _uploadedBytes(request.body.size()), _transfer(Platform::Get<Platform::Http>().Send(std::move(request))) {}

} // namespace Engine
