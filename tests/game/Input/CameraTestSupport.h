#pragma once
// A strip of four areas for the camera tests, placed like the village's:
// River at -40 (Left), Shelter at 0 (Center), Cave at 40 (Right), Temple at
// 60 (FarRight), with a game being played in which only the Shelter is
// held. A camera object carries the controller under test and its two
// scroll indicators; the pointer is fed as the device layer feeds it.

#include <gtest/gtest.h>

#include "engine/Input/Input.h"
#include "engine/Scene/GameObject.h"
#include "game/World/GameAreas.h"
#include "game/World/WorldTestSupport.h"

namespace cameratest {

class CameraTest : public worldtest::WorldTest {
protected:
    CameraTest() {
        engine::Input::Reset();
        NewGame();
        engine::GameObject& root = scene().CreateObject("Areas");
        areas = &Add<game::GameAreas>("Rules");
        const struct {
            game::GameArea area;
            float x;
            game::SpatialIndices index;
        } places[] = {{game::GameArea::River, -40.0f, game::SpatialIndices::Left},
                      {game::GameArea::Shelter, 0.0f, game::SpatialIndices::Center},
                      {game::GameArea::Cave, 40.0f, game::SpatialIndices::Right},
                      {game::GameArea::Temple, 60.0f, game::SpatialIndices::FarRight}};
        for (const auto& place : places) {
            engine::GameObject& marker = scene().CreateObject(std::string(game::EnumName(place.area)), &root);
            marker.transform().localPosition = {place.x, 0.0f, 0.0f};
            game::At(areas->positions, place.area) = &marker;
            game::At(areas->spatialIndex, place.area) = place.index;
        }
        camera = &scene().CreateObject("Camera");
        camera->transform().localPosition = {0.0f, 2.0f, -10.0f};
        left = &scene().CreateObject("Left", camera);
        right = &scene().CreateObject("Right", camera);
    }
    ~CameraTest() override { engine::Input::Reset(); }

    float X() const { return camera->transform().position().x; }
    void PlaceAt(float x) { camera->transform().localPosition.x = x; }
    void Unlock(game::GameArea area) { areas->UnlockArea(area); }

    // A finger put down, moved by dx pixels per frame for frames frames, and lifted.
    void Press(float x) {
        mFinger = x;
        engine::Input::PointerDown({x, 300.0f});
        Frames(1);
    }
    void Move(float dx, int frames) {
        for (int i = 0; i < frames; ++i) {
            mFinger += dx;
            engine::Input::PointerMove({mFinger, 300.0f});
            Frames(1);
        }
    }
    void Lift() {
        engine::Input::PointerUp({mFinger, 300.0f});
        Frames(1);
    }

    game::GameAreas* areas = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;

private:
    float mFinger = 0.0f;
};

}  // namespace cameratest
