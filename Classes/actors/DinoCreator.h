// The rules that make one level's dinosaurs and time its waves. Each game mode has a subclass.
#pragma once

#include "actors/Dino.h"

class DinoCreator {
public:
    virtual ~DinoCreator() = default;

    // Comes first, with the level's number.
    virtual void load(int level) = 0;
    virtual int getDinoAttackForce(DINO_TYPE kind) const = 0;
    virtual int getDinoBloodNum(DINO_TYPE kind) const = 0;
    // Seconds between two dinosaurs of a wave, and between two waves.
    virtual float getDurationOfInOneWave() const = 0;
    virtual float getDurationOfBetweenWaves() const = 0;
    // A guide for designers: the scene enforces no cap.
    virtual int getMaxDinoNumsInScreenByLevel() const;

    // A wave of this size brings one dinosaur fewer.
    int getOneWaveDinoNumsByLevel() const { return i_oneWaveDinoNums; }

    engine::Handle<Dino> createDino(Role* role, float groundY);

    DINO_TYPE getDinoType() const;
    DinoShowType getDinoShowType(DINO_TYPE kind) const;
    // True for the right edge; every fourth comes from the left.
    bool getDinoShowInScreenType();
    int getDinoDeadGold(DINO_TYPE kind) const;
    int getBaolongDeadGold() const { return getDinoDeadGold(DINO_BAOLONG); }
    int getSulongDeadGold() const { return getDinoDeadGold(DINO_SULONG); }
    int getBawanglongDeadGold() const { return getDinoDeadGold(DINO_BAWANGLONG); }

protected:
    static constexpr int kDefaultWaveSize = 3;

    int i_level = 0;  // the special modes keep the level's number less 1
    int i_oneWaveDinoNums = kDefaultWaveSize;

private:
    int i_showSideCounter = 0;
};
