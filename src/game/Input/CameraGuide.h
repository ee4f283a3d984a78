#pragma once
// Moves the village view for the player who does not drag: a tap or click
// on a shown edge arrow moves the view a page that way, the mouse wheel
// moves it a step per notch, and a tap on an off-screen marker brings the
// view to whom it points at. The view glides there and stops within the
// camera's limits; a drag that begins meanwhile takes over at once. Taps on
// the arrows and markers never start a drag (InputManager counts them with
// the interface), so the drag camera's own rules stay as they are.

#include <optional>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace game {

class DragCamera;

class CameraGuide : public engine::Component {
public:
    DragCamera* drag = nullptr;  // its limits bound the view; its drag stops a glide
    engine::GameObject* leftButton = nullptr;
    engine::GameObject* rightButton = nullptr;
    float pageShare = 0.8f;     // of the view's width, per tap on an arrow
    float wheelStep = 2.5f;     // world units per wheel notch
    float glideRate = 7.0f;     // share of the way covered per second (approach)

    static CameraGuide* GetInstance() { return mInstance; }
    // Whether a screen point is on something of the guide a tap would press.
    static bool Catches(engine::Vector2 point);

    void Awake() override { mInstance = this; }
    void OnDestroy() override;
    void Update() override;

    // Glides the view so that its middle comes to x (within the limits).
    void GlideTo(float x);
    std::optional<float> target() const { return mTarget; }

private:
    bool OnArrow(engine::Vector2 point, bool right) const;
    float PageWidth() const;
    float X() const;
    void SetX(float x);
    float Clamped(float x) const;

    static inline CameraGuide* mInstance = nullptr;
    std::optional<float> mTarget;
};

}  // namespace game
