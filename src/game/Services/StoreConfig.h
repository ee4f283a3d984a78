#pragma once
// The store build's configuration, read from assets/services/store.json: the
// switch that turns the store's own features off (TurnOffPlayStore) and the
// alternative store's rating call (RateUsAction), a static method of a Java
// class of that store. A missing file or a faulty value leaves the defaults
// (features on, no rating call) with a diagnostic.

#include <nlohmann/json.hpp>
#include <string>

namespace game {

struct StoreConfig {
    bool turnOffPlayStoreFeatures = false;
    std::string alternativeStoreClass;   // e.g. "org.example.store.Utility" (dots or slashes)
    std::string alternativeStoreMethod;  // a static method taking the current activity

    static const StoreConfig& Get();
    static StoreConfig Read(const nlohmann::json& document, const std::string& place);
};

}  // namespace game
