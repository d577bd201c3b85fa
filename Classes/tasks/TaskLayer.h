// The task list: a dialog with a tab of today's tasks and one of the achievements. It grants the
// reward of a finished row when the player claims it.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"
#include "tasks/TaskRow.h"

class TaskLayer : public engine::ColorLayer, private engine::TableSource {
public:
    static engine::Handle<TaskLayer> create() { return engine::make<TaskLayer>(); }
    TaskLayer();
    bool init() override;

    // The close button runs it before the layer removes itself.
    void setCloseBack(std::function<void()> callback) { m_closeBack = std::move(callback); }

    // Shows the chosen tab afresh.
    void show();

private:
    void onEnter() override;
    void onExit() override;

    int cellCount() const override;
    engine::Size cellSize() const override { return m_cellSize; }
    void fillCell(engine::Node& cell, int index) override;
    void cellTouched(int index) override;

    void init_ui();
    void add_buttons();
    void loadEveryTask();
    void loadTask();
    void showEveryTask();
    void showTask();
    void choose_tab(bool isDaily);
    void close();

    engine::Handle<engine::Node> createWidget(bool isDaily, int index);
    engine::Handle<engine::Sprite> setRewardIcon(const TaskRow& row) const;
    void getRewardInfo(engine::Node* background, const TaskRow& row) const;
    void getBtnLabel(engine::MenuItem* button, const TaskRow& row) const;
    void claim(const TaskRow& row);
    void saveReward(const TaskRow& row) const;

    std::function<void()> m_closeBack;
    engine::TableView* m_pTable = nullptr;
    TaskRows v_everyTasks, v_tasks;
    bool b_isDaily = true;
    engine::MenuItem* m_pDailyTab = nullptr;
    engine::MenuItem* m_pAchievementsTab = nullptr;
    engine::Sprite* m_pPanel = nullptr;
    engine::Size m_cellSize;
};
