// The dinosaurs of a normal level. The wave sizes of the first fifty are in data/level.json.
#pragma once

#include "actors/DinoCreator.h"

class NormalModeDinoCreator final : public DinoCreator {
public:
    void load(int level) override;
    int getDinoAttackForce(DINO_TYPE kind) const override;
    int getDinoBloodNum(DINO_TYPE kind) const override;
    float getDurationOfInOneWave() const override;
    float getDurationOfBetweenWaves() const override;
};
