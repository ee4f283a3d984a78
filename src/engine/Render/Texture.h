#pragma once
// A picture the renderer can draw: an SDL texture with its pixel size. Owns
// the SDL texture and destroys it with itself. Textures belong to the
// renderer that made them; code outside the renderer and the art cache only
// holds references handed out for the current frame.

#include <memory>

struct SDL_Texture;

namespace engine {

class Texture {
public:
    Texture() = default;
    Texture(SDL_Texture* texture, int width, int height);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* sdl() const { return mTexture; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool valid() const { return mTexture != nullptr; }

private:
    SDL_Texture* mTexture = nullptr;
    int mWidth = 0;
    int mHeight = 0;
};

}  // namespace engine
