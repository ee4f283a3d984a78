#pragma once
// What renderables drawn early in a frame leave for ones drawn later in the
// same frame of the same renderer (the figures and glows that the glow
// occlusion puts right, say). Each renderer keeps one of each kind
// (Renderer::frameState) and clears it when a frame begins and when it
// ends: nothing noted outlives the frame, so a note never points at an
// object destroyed since, and two renderers never see each other's notes.

namespace engine {

class RenderFrameState {
public:
    virtual ~RenderFrameState() = default;
    // Forgets what the frame noted.
    virtual void Clear() = 0;
};

}  // namespace engine
