// The row that floats up from a door: the gift's icon, a times sign and the amount.
#pragma once

#include "actors/ActorTypes.h"
#include "engine/scene/Node.h"

class GiftEffectNode : public engine::Node {
public:
    static engine::Handle<GiftEffectNode> createNode(GIFT_TYPE type, int amount) {
        return engine::make<GiftEffectNode>(type, amount);
    }
    GiftEffectNode(GIFT_TYPE type, int amount);
};
