#pragma once
// Where each subsystem's console commands are registered. Console.cpp calls
// every function here once, in this order.

namespace app {

class CommandRegistry;

// frames, advance, until (scene), scene, load_scene, state, prefs, set_pref,
// delete_pref, quit, and the snapshot's scene and time.
void RegisterCoreCommands(CommandRegistry& registry);
// Save slots, stocks, the clock: new_game, continue, add/remove_resource,
// add_item, and the snapshot's slot, clock, resources and items.
void RegisterWorldCommands(CommandRegistry& registry);
// Screenshots, fonts, and the device commands pointer, key, button, axis, gamepad.
void RegisterPlatformCommands(CommandRegistry& registry);
// The interface: ui and press.
void RegisterInterfaceCommands(CommandRegistry& registry);
// Languages: text, language, and the snapshot's language.
void RegisterLocalizationCommands(CommandRegistry& registry);
// The village's people: command, build, craft, and the snapshot's player,
// workers, thieves, insane, hunters, maxWorkers, enemies, attackingEnemies,
// messages; until message.
void RegisterVillageCommands(CommandRegistry& registry);
// The village HUD frame: tabs, pause and game-over screens, the message
// line; the snapshot's tabs and openTab.
void RegisterHudCommands(CommandRegistry& registry);
// The village panels: task, and the snapshot's tasks.
void RegisterPanelCommands(CommandRegistry& registry);

// The workers tab: assign_job, equip, unequip, and the snapshot's workersTab.
void RegisterWorkersCommands(CommandRegistry& registry);
// The village camera: the snapshot's camera.
void RegisterCameraCommands(CommandRegistry& registry);
// Trade and visitors: trade, and the snapshot's cities and stranger.
void RegisterTradeCommands(CommandRegistry& registry);
// The long goal: the snapshot's titan and temple, the victory screen's paths.
void RegisterTitanCommands(CommandRegistry& registry);
// The dungeon: dungeon, the snapshot's dungeon; until dungeonButton, dungeonPanel.
void RegisterDungeonCommands(CommandRegistry& registry);

// The final battle: battle, quicktime, and the snapshot's battle.
void RegisterBattleCommands(CommandRegistry& registry);

// Input and settings: the snapshot's input and settings.
void RegisterInputCommands(CommandRegistry& registry);
// The renderer: the snapshot's render (backend, reason, the last frame's draw calls).
void RegisterRenderCommands(CommandRegistry& registry);

// help: every command, snapshot field and until condition the registry holds,
// as lists or as the markdown of docs/console.md.
void RegisterHelpCommands(CommandRegistry& registry);

void RegisterAllCommands(CommandRegistry& registry);

// Sound and music: the snapshot's music (soundtrack, ambience, buses, one-shots).
void RegisterAudioCommands(CommandRegistry& registry);
// The games service: the snapshot's achievementProgress and signedIn.
void RegisterServicesCommands(CommandRegistry& registry);
// The village weather: weather (start or stop a shower), the snapshot's weather.
void RegisterWeatherCommands(CommandRegistry& registry);
// The diagnostics: log (by level and count, with what was left out or lost).
void RegisterLogCommands(CommandRegistry& registry);
// The layout check: layout (drawn text sizes, control rectangles, faults at a screen size).
void RegisterLayoutCommands(CommandRegistry& registry);

}  // namespace app
