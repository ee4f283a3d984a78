/*
 * Copies a sorting layer and order onto a renderer once at Start, so later changes to these fields
 * do not reach it.
 */
#include "game/Effects/MeshSortingLayer.h"

#include "engine/Core/Log.h"
#include "engine/Render/Renderable.h"
#include "engine/Scene/GameObject.h"

namespace game {

void MeshSortingLayer::Start() {
    if (myMeshRenderer == nullptr) myMeshRenderer = gameObject().GetComponent<engine::Renderable>();
    if (myMeshRenderer == nullptr) {
        engine::Log::Warning(gameObject().name(), ": no drawn thing to put in the draw order");
        return;
    }
    myMeshRenderer->sortingLayerName = sortingLayer;
    myMeshRenderer->sortingOrder = order;
}

}  // namespace game
