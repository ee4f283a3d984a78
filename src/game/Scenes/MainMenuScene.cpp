#include "game/Scenes/MainMenuScene.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Art/CompositeSprite.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Input/Input.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/Camera.h"
#include "engine/Render/GradientRenderer.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/ScreenDrawable.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "game/Scenes/InterfaceDemo.h"

// The main menu's backdrop until the menu screens arrive: a dusk sky over
// hills, the campfire with its sparks and a villager beside it, and a
// greeting in several scripts to show that every language draws. The menu's
// input probe writes what it sees to the log, so real-window tests can tell
// that a click, a key and a gamepad button reached the game.

namespace game {
namespace {

struct Greeting {
    const char* text;
    engine::TextLanguage language;
    bool persian;
};

constexpr std::array<Greeting, 7> kGreetings{{
    {"Keep the fire burning through the night.", engine::TextLanguage::Default, false},
    {"Поддерживай огонь всю ночь.", engine::TextLanguage::Default, false},
    {"Giữ cho ngọn lửa cháy suốt đêm.", engine::TextLanguage::Default, false},
    {"夜通し火を絶やさないで。", engine::TextLanguage::Japanese, false},
    {"让火焰彻夜燃烧。", engine::TextLanguage::ChineseSimplified, false},
    {"밤새도록 불을 지켜라.", engine::TextLanguage::Korean, false},
    {"آتش را تا صبح روشن نگه دار.", engine::TextLanguage::Default, true},
}};

class LanguageSampler : public engine::Component, public engine::ScreenDrawable {
public:
    int screenOrder() const override { return 0; }

    void DrawScreen(engine::Renderer& renderer) override {
        const engine::PixelSize out = renderer.outputSize();
        // Small enough to leave the right half of a 4:3 screen to the menu.
        const float fontSize = std::max(10.0f, std::min(out.height / 26.0f, out.width / 52.0f));
        const float lineHeight = fontSize * 1.6f;
        float widest = 0.0f;
        for (const Greeting& greeting : kGreetings) {
            widest = std::max(widest, renderer.MeasureText(greeting.text, StyleFor(greeting, fontSize)).x);
        }
        const engine::ScreenRect panel{out.width * 0.04f, out.height * 0.06f, widest + fontSize * 1.2f,
                                       lineHeight * kGreetings.size() + fontSize};
        renderer.FillRect(panel, {0.08f, 0.06f, 0.12f, 0.55f});
        for (std::size_t i = 0; i < kGreetings.size(); ++i) {
            const engine::ScreenRect line{panel.x + fontSize * 0.6f, panel.y + fontSize * 0.5f + lineHeight * i,
                                          widest, lineHeight};
            renderer.DrawText(kGreetings[i].text, StyleFor(kGreetings[i], fontSize), line);
        }
    }

private:
    static engine::TextStyle StyleFor(const Greeting& greeting, float fontSize) {
        engine::TextStyle style;
        style.fontSize = fontSize;
        style.color = {1.0f, 0.93f, 0.8f, 1.0f};
        style.language = greeting.language;
        // Persian is stored as typed and fixed for display by the text system.
        style.font = greeting.persian ? engine::FontRole::Persian : engine::FontRole::Normal;
        style.rightToLeft = greeting.persian;
        style.anchor = greeting.persian ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
        return style;
    }
};

class InputProbe : public engine::Component {
public:
    void Update() override {
        const engine::Vector2 at = engine::Input::mousePosition();
        if (engine::Input::GetMouseButtonDown(0)) {
            engine::Log::Info("main menu: pointer down at ", at.x, ",", at.y);
            engine::AudioSystem::Get().PlayOneShot("event:/UI/Click");
        }
        if (engine::Input::GetMouseButtonUp(0)) engine::Log::Info("main menu: pointer up at ", at.x, ",", at.y);
        for (const std::string& key : engine::Input::keysDown()) engine::Log::Info("main menu: key down ", key);
        for (const std::string& button : engine::Input::buttonsDown()) {
            engine::Log::Info("main menu: button down ", button);
            if (button == "Submit") engine::AudioSystem::Get().PlayOneShot("event:/UI/Click");
        }
    }
};

class MenuMusic : public engine::Component {
public:
    void Start() override {
        mTune = engine::AudioSystem::Get().CreateInstance("event:/Music/MenuTune");
        mTune.Start();
    }
    void OnDestroy() override {
        mTune.Stop();
        mTune.Release();
    }

private:
    engine::EventInstance mTune;
};

void AddSky(engine::Scene& scene) {
    auto& sky = scene.CreateObject("Sky").AddComponent<engine::GradientRenderer>();
    sky.size = {60.0f, 10.0f};
    sky.material.SetColor("_ColorTop", engine::Color::FromBytes(24, 26, 64));
    sky.material.SetColor("_ColorMid", engine::Color::FromBytes(120, 72, 118));
    sky.material.SetColor("_ColorBot", engine::Color::FromBytes(246, 146, 86));
    sky.material.SetFloat("_Middle", 0.45f);

    engine::GameObject& moon = scene.CreateObject("Moon");
    moon.transform().localPosition = {4.5f, 3.2f, 0.0f};
    auto& moonSprite = moon.AddComponent<engine::SpriteRenderer>();
    moonSprite.sprite = "demo/environment/moon.svg";
    moonSprite.size = {1.6f, 1.6f};
    moonSprite.sortingLayerName = "Sky";
    moonSprite.sortingOrder = 1;

    engine::GameObject& stars = scene.CreateObject("Stars");
    stars.transform().localPosition = {0.0f, 3.0f, 0.0f};
    auto& starField = stars.AddComponent<engine::ParticleSystem>();
    starField.sortingLayerName = "Sky";
    starField.sortingOrder = 2;
    starField.emitterSize = {24.0f, 4.0f};
    starField.emissionRate = 20.0f;
    starField.maxParticles = 150;
    starField.lifetime = {4.0f, 8.0f};
    starField.speed = {0.0f, 0.02f};
    starField.startSize = {0.03f, 0.07f};
    starField.startColor = {1.0f, 1.0f, 0.9f, 0.9f};
    starField.endColor = {1.0f, 1.0f, 0.9f, 0.0f};
    starField.seed = 7;
    starField.Emit(90);
}

void AddGround(engine::Scene& scene) {
    engine::GameObject& hills = scene.CreateObject("Hills");
    hills.transform().localPosition = {0.0f, -3.2f, 0.0f};
    auto& sprite = hills.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "demo/environment/hills.svg";
    sprite.size = {24.0f, 4.0f};
    sprite.sortingLayerName = "Background";
    for (float x : {-6.6f, -5.0f, 6.2f}) {
        engine::GameObject& pine = scene.CreateObject("Pine");
        pine.transform().localPosition = {x, -2.6f, 0.0f};
        auto& tree = pine.AddComponent<engine::SpriteRenderer>();
        tree.sprite = "demo/environment/pine.svg";
        tree.size = {1.2f, 2.4f};
        tree.pivot = {0.5f, 0.0f};
        tree.sortingLayerName = "Background";
        tree.sortingOrder = 1;
    }
}

void AddCampfire(engine::Scene& scene) {
    engine::GameObject& fire = scene.CreateObject("Campfire");
    fire.transform().localPosition = {-2.2f, -3.4f, 0.0f};
    auto& sprite = fire.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "demo/props/campfire.svg";
    sprite.size = {1.8f, 1.8f};
    sprite.pivot = {0.5f, 0.0f};
    sprite.unlit = true;

    engine::GameObject& sparks = scene.CreateObject("Sparks", &fire);
    sparks.transform().localPosition = {0.0f, 0.9f, 0.0f};
    auto& system = sparks.AddComponent<engine::ParticleSystem>();
    system.sortingLayerName = "Effects";
    system.unlit = true;
    system.emitterSize = {0.5f, 0.1f};
    system.emissionRate = 40.0f;
    system.maxParticles = 200;
    system.lifetime = {0.8f, 1.8f};
    system.speed = {0.8f, 1.8f};
    system.spread = 25.0f;
    system.gravity = {0.15f, 0.2f};
    system.startSize = {0.05f, 0.1f};
    system.endSizeScale = 0.3f;
    system.startColor = engine::Color::FromBytes(255, 214, 120);
    system.endColor = engine::Color::FromBytes(255, 80, 20, 0);
    system.seed = 3;

    // The villager faces the fire: the root is mirrored, its parts follow.
    engine::GameObject& villager = engine::CompositeSprite::Build(scene, "demo/characters/villager.json", "Villager");
    villager.transform().localPosition = {-0.8f, -3.4f, 0.0f};
    villager.transform().localScale = {-1.2f, 1.2f};
}

}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("MainMenu");
    auto& camera = root.AddComponent<engine::Camera>();
    camera.orthographicSize = 5.0f;
    camera.backgroundColor = engine::Color::FromBytes(20, 16, 30);
    root.AddComponent<InputProbe>();
    root.AddComponent<MenuMusic>();
    root.AddComponent<LanguageSampler>();
    AddSky(scene);
    AddGround(scene);
    AddCampfire(scene);
    BuildInterfaceDemo(scene);
}

}  // namespace game
