// The dinosaurs of the three special levels, which differ only in their tables.
#pragma once

#include "actors/DinoCreator.h"

class SpecialModeDinoCreator : public DinoCreator {
public:
    // Defined beside the tables in the source file, and public because those tables stand outside
    // the class.
    struct Rules;

    // Comes before the table lookups, which read the level it stores.
    void load(int level) override;
    int getDinoAttackForce(DINO_TYPE kind) const override;
    int getDinoBloodNum(DINO_TYPE kind) const override;
    float getDurationOfInOneWave() const override;
    float getDurationOfBetweenWaves() const override;
    // Far above the largest wave in the tables, which is 20.
    int getMaxDinoNumsInScreenByLevel() const override { return 99999; }

    // The wave size.
    int getShowNums() const;
    // These six go through the virtual getters, so a mode that overrides one of those changes them
    // too.
    int getBaolongAttackForceByLevel() const { return getDinoAttackForce(DINO_BAOLONG); }
    int getSulongAttackForceByLevel() const { return getDinoAttackForce(DINO_SULONG); }
    int getBaWanglongAttackForceByLevel() const { return getDinoAttackForce(DINO_BAWANGLONG); }
    int getBaolongBloodByLevel() const { return getDinoBloodNum(DINO_BAOLONG); }
    int getSulongBloodByLevel() const { return getDinoBloodNum(DINO_SULONG); }
    int getBaWanglongBloodByLevel() const { return getDinoBloodNum(DINO_BAWANGLONG); }

protected:
    explicit SpecialModeDinoCreator(const Rules& rules) : m_rules(rules) {}

private:
    // Not copied, so the rules must outlive the creator, as the constants of the three modes do.
    const Rules& m_rules;
};

class GoldModeDinoCreator final : public SpecialModeDinoCreator {
public:
    GoldModeDinoCreator();
};

class HuntGameModeDinoCreator final : public SpecialModeDinoCreator {
public:
    HuntGameModeDinoCreator();
    // Adds a log line; the number is still the table's.
    int getDinoBloodNum(DINO_TYPE kind) const override;
};

class SurvielModeDionCreator final : public SpecialModeDinoCreator {
public:
    SurvielModeDionCreator();
};
