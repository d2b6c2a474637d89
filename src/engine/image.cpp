/*
 * Passes loading, decoding and saving on to the current director's files and picture back end.
 * Without a director, or with no bytes or pixels to work on, the result is an empty image or
 * false.
 */
#include "engine/image.h"

#include "engine/director.h"

namespace Engine {

Image Image::Load(const std::string& name) {
    const Director* director = Director::Instance();
    return director ? Decode(director->GetFiles().Read(name)) : Image();
}

Image Image::Decode(std::span<const uint8_t> bytes) {
    const Director* director = Director::Instance();
    return director && !bytes.empty() ? director->GetBackends().pictures.Decode(bytes) : Image();
}

bool Image::SaveAsRgb(const std::string& path) const {
    const Director* director = Director::Instance();
    return director && !Empty() && director->GetBackends().pictures.SaveAsRgb(*this, path);
}

}  // namespace Engine
