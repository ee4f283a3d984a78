#pragma once
// A canvas on a 1920 x 1080 screen (one canvas unit is one pixel), an event
// system, and helpers to make bare elements and to feed the pointer and keys
// as the device layer does, one frame at a time.

#include <string>

#include "engine/Input/Input.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIImage.h"
#include "engine/EngineTestSupport.h"

namespace uitest {

class UITest : public enginetest::EngineTest {
protected:
    UITest() {
        engine::Canvas::SetScreenMetrics({{1920, 1080}, 0.0f, {}});
        mCanvasObject = &scene().CreateObject("Canvas");
        mCanvasObject->AddComponent<engine::RectTransform>();
        mCanvas = &mCanvasObject->AddComponent<engine::Canvas>();
        mEvents = &mCanvasObject->AddComponent<engine::EventSystem>();
    }
    ~UITest() override { engine::Canvas::ClearScreenMetrics(); }

    engine::GameObject& canvasObject() { return *mCanvasObject; }

    // An element at a rectangle of its parent (canvas units from the parent's top-left).
    engine::GameObject& Element(engine::GameObject& parent, const std::string& name, engine::UIRect at) {
        engine::GameObject& object = scene().CreateObject(name, &parent);
        object.AddComponent<engine::RectTransform>().SetLayoutRect(at);
        return object;
    }
    // An element with an image that catches presses.
    engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, engine::UIRect at) {
        engine::GameObject& object = Element(parent, name, at);
        object.AddComponent<engine::UIImage>();
        return object;
    }
    // A button that counts its clicks.
    engine::Button& CountingButton(engine::GameObject& parent, const std::string& name, engine::UIRect at, int& clicks) {
        engine::GameObject& object = Panel(parent, name, at);
        auto& button = object.AddComponent<engine::Button>();
        mSubscriptions.push_back(button.onClick.Subscribe([&clicks] { ++clicks; }));
        return button;
    }

    // A touch: down in one frame, up in the next.
    void Tap(float x, float y) {
        engine::Input::PointerDown({x, y});
        Frames(1);
        engine::Input::PointerUp({x, y});
        Frames(1);
    }
    void Key(const std::string& key) {
        engine::Input::KeyDown(key);
        Frames(1);
        engine::Input::KeyUp(key);
    }
    void Submit() {
        engine::Input::ButtonDown("Submit");
        Frames(1);
        engine::Input::ButtonUp("Submit");
    }

    engine::GameObject* mCanvasObject = nullptr;
    engine::Canvas* mCanvas = nullptr;
    engine::EventSystem* mEvents = nullptr;
    std::vector<engine::Subscription> mSubscriptions;
};

}  // namespace uitest
