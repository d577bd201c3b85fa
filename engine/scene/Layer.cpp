/*
 * Gives window-wide nodes the design size at the moment they are made; a later change does not
 * reach them.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() { setSize(windowSize()); }

ColorLayer::ColorLayer(Color fill) {
    setTint(fill);
    // setTint() keeps the old alpha, so the fill's own is set separately.
    Node::setOpacity(fill.a);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toWorld) {
    canvas.fill(Rect::of(size()), toWorld, color());
}

Handle<Scene> Scene::holding(Handle<Node> layer) {
    if (!layer) return nullptr;
    auto scene = make<Scene>();
    scene->add(std::move(layer));
    return scene;
}

}  // namespace engine
