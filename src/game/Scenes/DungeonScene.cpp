/*
 * Assembles the dungeon scene in one pass from the values of DungeonTuning. What stands there from
 * the start, such as the camera, the backdrop and the player, is created directly; what a room may
 * hold later goes to DungeonManager as functions that create it at a given position. The manager
 * can call these after the builders have returned, so they keep their own copies of names and
 * settings. Pictures share one helper that takes size and pivot from the art manifest. The order
 * of building matters: the controller needs the player and the camera, and the interface needs the
 * controller.
 */
#include "game/Scenes/DungeonScene.h"

#include <string>

#include "engine/Animation/Animator.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Render/Camera.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Audio/AudioEmitter.h"
#include "game/Audio/PlaySoundTrack.h"
#include "game/Characters/AI.h"
#include "game/Characters/PlayerStateManager.h"
#include "game/Characters/Snake.h"
#include "game/Dungeon/DungeonInventory.h"
#include "game/Dungeon/DungeonManager.h"
#include "game/Dungeon/DungeonRooms.h"
#include "game/Effects/ActorViews.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/DungeonLight.h"
#include "game/Effects/GlowOcclusion.h"
#include "game/Effects/SearchShake.h"
#include "game/Effects/SlitherFrames.h"
#include "game/Scenes/DungeonInterface.h"
#include "game/Scenes/DungeonTuning.h"
#include "game/Scenes/MonsterTemplates.h"
#include "game/Scenes/PlayerTemplate.h"
#include "game/Scenes/VillagerTemplate.h"
#include "game/UI/Village/FloatingText.h"
#include "game/UI/Village/FloatingTextManager.h"
#include "game/World/DataTables.h"
#include "game/World/JobManager.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

using engine::GameObject;

// A picture at its manifest size and pivot, its glow part drawn unlit over it.
engine::SpriteRenderer& Picture(engine::Scene& scene, GameObject& object, const std::string& art,
                                const char* layer, int order) {
    const ArtInfo& info = ArtManifest::Get().Info(art);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = art;
    sprite.size = info.size;
    sprite.pivot = info.pivot;
    sprite.sortingLayerName = layer;
    sprite.sortingOrder = order;
    // The glow repeats the picture's size and pivot so that the two overlap exactly. With its glow
    // and light pool one picture can take three sorting orders: a background prop at 10 uses 10,
    // 11 and 12. Keep such gaps when choosing a new order.
    if (!info.emissive.empty()) {
        GameObject& glow = scene.CreateObject(object.name() + "Glow", &object);
        auto& lit = glow.AddComponent<engine::SpriteRenderer>();
        lit.sprite = info.emissive;
        lit.size = info.size;
        lit.pivot = info.pivot;
        lit.sortingLayerName = layer;
        lit.sortingOrder = order + 1;
        lit.unlit = true;
        // A lamp on the wall throws a warm pool of light on the stones around it.
        if (std::string_view(layer) == "Background") {
            // The layer is compared as text through string_view; comparing the bare char pointers
            // would test addresses, which differ for a name taken from another sprite's string.
            GameObject& pool = scene.CreateObject(object.name() + "Light", &object);
            // Height of the pool above the pivot: 85% of the way from the pivot to the picture's
            // top. A picture 2 units high gives 1.7 with pivot.y 0, and 0.85 with pivot.y 0.5.
            pool.transform().localPosition = {0.0f, info.size.y * (1.0f - info.pivot.y) * 0.85f, 0.0f};
            auto& light = pool.AddComponent<engine::SpriteRenderer>();
            light.sprite = "world/LightPool.svg";
            light.size = ArtManifest::Get().Info(light.sprite).size;
            light.color = {1.0f, 0.8f, 0.55f, 0.45f};
            light.sortingLayerName = layer;
            light.sortingOrder = order + 2;
            light.unlit = true;
        }
    }
    // The main sprite is returned so that the caller can adjust it further, as the backdrop does
    // with tiled.
    return sprite;
}

// The position is local: relative to the parent when one is given, otherwise to the scene.
GameObject& Placed(engine::Scene& scene, const std::string& name, engine::Vector3 at, GameObject* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent);
    object.transform().localPosition = at;
    return object;
}

void BuildBackdrop(engine::Scene& scene, const DungeonTuning& tuning) {
    GameObject& root = scene.CreateObject("Backdrop");
    constexpr float kTile = 16.0f;
    int index = 0;
    // The right edge is exclusive for a tile's position. With the default range of -130 to 24 the
    // loop places ten tiles, at -130, -114 and so on up to 14. An empty or reversed range builds
    // no backdrop.
    for (float x = tuning.backdropLeft; x < tuning.backdropRight; x += kTile, ++index) {
        Picture(scene, Placed(scene, "Wall" + std::to_string(index), {x, 0.0f, 0.0f}, &root), tuning.wall, "Background", 0)
            .tiled = true;
        // Order 5 puts the floor over the wall at 0 and leaves it below the background
        // decorations, which share this layer at 10.
        Picture(scene, Placed(scene, "Floor" + std::to_string(index), {x, 0.0f, 0.0f}, &root), tuning.floor, "Background", 5)
            .tiled = true;
    }
}

// One set of decorations: every element stands at room 0, hidden until the
// manager picks which shows.
std::vector<GameObject*> DecorationSet(engine::Scene& scene, GameObject& root, const char* name,
                                       const std::vector<std::string>& pictures, engine::Vector3 at,
                                       const char* layer, int order) {
    // Keeps the order of the picture list, so an index into the set is also an index into that
    // list. The pointers do not own the objects, which are created in the scene. An empty list
    // gives an empty set.
    std::vector<GameObject*> set;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        GameObject& prop = Placed(scene, std::string(name) + std::to_string(i), {}, &root);
        // The picture sits on a child, so a clone placed at a room's centre keeps the offset.
        GameObject& picture = Placed(scene, "Picture", at, &prop);
        Picture(scene, picture, pictures[i], layer, order);
        prop.SetActive(false);
        set.push_back(&prop);
    }
    return set;
}

// A room's content: its picture on a child (so that a search can shake it).
SpawnTemplate Content(const std::string& name, const std::string& art, bool searchable) {
    // Name, art and flag are captured by value because the manager keeps this function after
    // Content's own arguments are gone.
    return [name, art, searchable](engine::Scene& scene, engine::Vector3 at) -> GameObject& {
        GameObject& content = Placed(scene, name, at);
        GameObject& picture = Placed(scene, "Picture", {}, &content);
        Picture(scene, picture, art, "Default", 20);
        if (searchable) {
            // The animator sits on the content object while the shake is pointed at the child
            // picture, so the content's own position stays put during a search.
            auto& animator = content.AddComponent<engine::Animator>();
            auto& shake = content.AddComponent<SearchShake>();
            shake.animator = &animator;
            shake.picture = &picture;
        }
        return content;
    };
}

SpawnTemplate SnakeTemplate(const DungeonTuning& tuning) {
    // Both picture names are copied into the function; the second is handed on to SlitherFrames,
    // which also gets the renderer showing the first.
    return [first = tuning.snake, second = tuning.snake2](engine::Scene& scene, engine::Vector3 at) -> GameObject& {
        GameObject& snake = Placed(scene, "Snake", at);
        const ArtInfo& info = ArtManifest::Get().Info(first);
        // The offset of half the height stands the box on the snake's origin instead of centring
        // it there: a picture 1 unit high gives a box from 0 to 1. Its size follows the first
        // picture only.
        snake.AddComponent<engine::TriggerBox2D>(engine::Vector2{info.size.x, info.size.y},
                                                 engine::Vector2{0.0f, info.size.y * 0.5f});
        snake.AddComponent<Snake>();
        auto& frames = snake.AddComponent<SlitherFrames>();
        frames.sprite = &Picture(scene, snake, first, "Characters", 40);
        frames.first = first;
        frames.second = second;
        return snake;
    };
}

DungeonManager& BuildController(engine::Scene& scene, const DungeonTuning& tuning, PlayerStateManager& player,
                                GameObject& camera) {
    GameObject& object = scene.CreateObject("DungeonManager");
    auto& manager = object.AddComponent<DungeonManager>();
    // Created before the inventory because the inventory stores its address below. Both sit on the
    // manager's object, so they share its lifetime.
    auto& floating = object.AddComponent<FloatingTextManager>();
    const float textSize = tuning.floatingTextSize;
    floating.ftTemplate = [textSize](engine::Scene& owner) -> FloatingText& {
        auto& text = owner.CreateObject("FloatingText").AddComponent<FloatingText>();
        text.fontSize = textSize;
        return text;
    };
    object.AddComponent<DungeonInventory>().floatingText = &floating;
    object.AddComponent<JobManager>().mJobData = DataTables::LoadJobs();

    manager.player = &player;
    manager.dungeonCam = &camera;
    manager.movePosition = &Placed(scene, "MovePosition", {DungeonRooms::Entrance(0), 0.0f, 0.0f});
    // CreateVillager returns a component, while the manager's templates deal in whole objects,
    // hence the step to gameObject(). The monster templates do the same.
    manager.worker = [](engine::Scene& into, engine::Vector3 at) -> GameObject& {
        return CreateVillager(into, at).gameObject();
    };
    manager.wolf = MonsterTemplate(EnemyType::Wolf);
    manager.chupacabra = MonsterTemplate(EnemyType::Chupacabra);
    manager.Spider = MonsterTemplate(EnemyType::Spider);
    manager.sack = Content("Sack", tuning.sack, false);
    // The pile is the one content built as searchable, so it alone gets the animator and the
    // shake.
    manager.pile = Content("Pile", tuning.pile, true);
    manager.stonScript = Content("StoneScript", tuning.stoneScript, false);
    manager.snake = SnakeTemplate(tuning);
    manager.searchSound = tuning.searchSound;
    manager.snakeSound = tuning.snakeSound;
    manager.wolfAnnouncement = tuning.wolfAnnouncement;
    manager.chupacabraAnnouncement = tuning.chupacabraAnnouncement;
    manager.spiderAnnouncement = tuning.spiderAnnouncement;

    GameObject& decorations = scene.CreateObject("Decorations");
    // These sets are the originals of room 0. The offsets are relative to a room's centre and live
    // on the child pictures, which lets propTemplate reuse them for other rooms.
    manager.backgroundProps = DecorationSet(scene, decorations, "Background", tuning.backgroundProps,
                                            {tuning.backgroundPropX, tuning.backgroundPropY, 0.0f}, "Background", 10);
    manager.groundProps1 =
        DecorationSet(scene, decorations, "GroundLeft", tuning.groundProps1, {tuning.groundProps1X, 0.0f, 0.0f}, "Default", 5);
    manager.groundProps2 =
        DecorationSet(scene, decorations, "GroundRight", tuning.groundProps2, {tuning.groundProps2X, 0.0f, 0.0f}, "Default", 5);
    // The scene is captured by reference, which holds because the manager storing this function is
    // itself an object of that scene. The clone joins the original under the same parent, so its
    // position is measured from the same origin.
    manager.propTemplate = [&scene](GameObject& original, engine::Vector3 at) -> GameObject& {
        GameObject& clone = Placed(scene, original.name(), at, original.parent());
        const GameObject* picture = original.Find("Picture");
        const auto* sprite = picture != nullptr ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
        // An original without a child named "Picture", or whose picture has no sprite, still
        // yields a valid but empty object, since the caller expects a reference.
        if (sprite == nullptr) return clone;
        // Keeps the offset within the room: with the default torch offset of 1.5 and 0.6, a clone
        // placed at x -20 shows its picture at x -18.5, y 0.6.
        GameObject& copy = Placed(scene, "Picture", picture->transform().localPosition, &clone);
        // The picture is built anew from its art name, so a torch's clone gets a glow and a light
        // pool of its own. Size and pivot come from the manifest again; other changes made to the
        // original sprite are not carried over.
        Picture(scene, copy, sprite->sprite, sprite->sortingLayerName.c_str(), sprite->sortingOrder);
        return clone;
    };
    return manager;
}

}  // namespace

void BuildDungeonScene(engine::Scene& scene) {
    // The save slots outlive scenes; a dungeon opened on its own still gets them.
    SaveLoadUtility::Spawn(scene);
    PlaySoundTrack::AddTo(scene, "dungeon");
    AudioEmitter::AddSceneEmitters(scene, "dungeon");
    const DungeonTuning& tuning = DungeonTuning::Get();

    GameObject& cameraObject = Placed(scene, "DungeonCamera", {0.0f, tuning.cameraY, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = tuning.orthographicSize;
    camera.backgroundColor = tuning.background;
    scene.CreateObject("DungeonLight").AddComponent<DungeonLight>().light = tuning.light;
    BuildBackdrop(scene, tuning);

    // The player comes before the controller, which stores its address, and the controller before
    // the interface, which takes it by reference.
    PlayerStateManager& player = CreatePlayer(scene, {tuning.playerStart, 0.0f, 0.0f});
    DungeonManager& manager = BuildController(scene, tuning, player, cameraObject);
    AttachDungeonInterface(scene, manager);

    GameObject& actors = scene.CreateObject("ActorViews");
    actors.AddComponent<GlowOcclusion>();
    // Refresh is called last, when the player already exists.
    actors.AddComponent<ActorViews>().Refresh();
}

}  // namespace game
