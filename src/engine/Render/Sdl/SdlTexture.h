#pragma once
// The SDL texture behind a Texture, for the SDL side of the renderer (its
// backends, the art cache, the text renderer). A Texture's NativeTexture is
// an SDL_Texture under another name: the pointer is converted, never the
// object.

#include <SDL.h>

#include "engine/Render/Texture.h"

namespace engine {

inline SDL_Texture* SdlTextureOf(const Texture& texture) { return reinterpret_cast<SDL_Texture*>(texture.native()); }

inline Texture WrapSdlTexture(SDL_Texture* texture, int width, int height) {
    return Texture(reinterpret_cast<NativeTexture*>(texture), width, height);
}

}  // namespace engine
