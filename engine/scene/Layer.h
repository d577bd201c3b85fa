// The nodes that cover the whole window: scenes, plain layers and layers filled with a colour.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
};

class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;
};

// The root of what is on the stage.
class Scene : public Layer {
public:
    // A new scene around one layer; null when the layer is.
    static Handle<Scene> holding(Handle<Node> layer);
};

}  // namespace engine
