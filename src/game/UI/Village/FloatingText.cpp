/*
 * Animates and draws one short text in the world. Show starts two tweens of equal length, one
 * fading the alpha and one lifting the object, and the end of the lift returns the text to its
 * manager. Draw reads the state they change on each call.
 */
#include "game/UI/Village/FloatingText.h"

#include <algorithm>

#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/TextStyle.h"
#include "engine/Tween/TweenManager.h"
#include "game/UI/Village/FloatingTextManager.h"

namespace game {

FloatingText::FloatingText() {
    sortingLayerName = "Effects";
    unlit = true;
}

// The object must already stand at its starting place, because the rise is measured from the local
// position found here. Colour is reset since a reused text has faded to zero.
void FloatingText::Show(const std::string& value, FloatingTextManager* manager) {
    txt = value;
    color = {1.0f, 1.0f, 1.0f, 1.0f};
    engine::TweenManager& tweens = engine::TweenManager::Get();
    tweens.Float(1.0f, 0.0f, kSeconds, [this](float alpha) { color.a = alpha; })
        .SetEase(engine::Ease::OutSine)
        .SetOwner(LifetimeToken());
    engine::Transform& place = transform();
    const engine::Vector3 from = place.localPosition;
    tweens.Position(from, from + engine::Vector3{0.0f, kRise, 0.0f}, kSeconds,
                    [&place](const engine::Vector3& at) { place.localPosition = at; })
        .SetOwner(LifetimeToken())
        .OnComplete([this, manager] {
            // The manager hides the object and lists it for reuse, so this comes last.
            if (manager != nullptr) manager->RecycleFloatingText(*this);
        });
}

void FloatingText::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    // A sign for the player, not a thing of the world: the water does not mirror it.
    if (const engine::Camera* drawing = renderer.drawingCamera(); drawing != nullptr && drawing->targetTexture) return;
    if (txt.empty() || color.a <= 0.0f) return;
    const engine::Vector3 at = transform().position();
    const engine::Vector2 screen = camera.WorldToScreen({at.x, at.y});
    engine::TextStyle style;
    // At a scale of 0.01 a font size of 50 is half a world unit, turned into pixels by the camera.
    style.fontSize = fontSize * transform().localScale.y * camera.pixelsPerUnit();
    style.anchor = engine::TextAnchor::MiddleCenter;
    style.richText = false;
    const engine::Vector2 size = renderer.MeasureText(txt, style);
    const engine::ScreenRect box{screen.x - size.x * 0.5f, screen.y - size.y * 0.5f, size.x, size.y};
    // A soft dark copy underneath keeps light text readable over snow and sky.
    const float shadow = std::max(1.0f, style.fontSize * 0.06f);
    // The shadow's alpha follows the text's, so both fade together.
    style.color = {0.08f, 0.05f, 0.03f, color.a * 0.7f};
    renderer.DrawText(txt, style, {box.x + shadow, box.y + shadow, box.w, box.h});
    style.color = color;
    renderer.DrawText(txt, style, box);
}

}  // namespace game
