#pragma once
// A push button: a click (pointer released over the control it was pressed
// on) or Submit while it has the focus raises onClick.

#include "engine/Core/Event.h"
#include "engine/UI/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;

    const char* kind() const override { return "Button"; }
    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit() override;

private:
    void Press();
};

}  // namespace engine
