#pragma once

#include "platform/canvas/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Decodes a QOI picture, as the baker writes atlas pages, a band of rows at a time, in any order, straight into
/// premultiplied pixels: one pass over the bytes and one write of each pixel, where a general decoder and a conversion
/// would take several. The format can only be read from its start, so where each band begins is noted as decoding
/// passes it, and a band wanted again later starts from there.
class QoiBands {
public:
    struct State;

    QoiBands(PixelSize size, int bandRows);
    ~QoiBands();

    /// Gives at most that many of the file's bytes from that one on: all of them for `std::string::npos`.
    using Reader = std::function<std::string(std::size_t from, std::size_t length)>;

    /// Writes the wanted bands of the picture into `pixels`, of its size, and leaves the others alone. It reads only
    /// the part of the file that it decodes. False for bytes that are not that picture or end early.
    bool Decode(const Reader& read, const std::vector<bool>& wanted, Bitmap& pixels);

private:
    PixelSize _size;
    int _bandRows;
    std::vector<std::optional<State>> _starts;
};

} // namespace Platform
