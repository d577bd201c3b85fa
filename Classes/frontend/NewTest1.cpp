/*
 * Sets up everything in init and lets the actions run by themselves: one picture changes colour,
 * then a white layer goes in, and the blood bar and a moving picture follow it.
 */
#include "frontend/NewTest1.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/ProgressBar.h"
#include "frontend/Pictures.h"

using namespace engine;

bool NewTest1::init() {
    addAt(Sprite::fromFile(kPlaceholder), size().centre())
        ->run(sequence(repeat(2, sequence(tintTo(1, colors::kBlack), tintTo(1, colors::kWhite))),
                       call([] { logDebug("完成"); })));
    for (const int number : getVS()) logDebug("%i", number);

    add(make<ColorLayer>(colors::kWhite));
    add_blood_bar();
    // The curve ends at (300, 320), from where five hops lead to (400, 300).
    addAt(Sprite::fromFile(kPlaceholder), {200, 300})
        ->run(sequence(bezierTo(0.5f, {{250, 600}, {270, 520}, {300, 320}}),
                       jumpTo(1, {400, 300}, 20, 5)));
    return true;
}

std::vector<int> NewTest1::getVS() const {
    std::vector numbers{11, 45, 30, 100};
    std::ranges::sort(numbers);
    return numbers;
}

void NewTest1::add_blood_bar() {
    Sprite* back = addAt(Sprite::fromFile("img/game/ui/blood_bg.png"), size().at(0.5f, 0.3f));
    // Anchored by its left edge, so the bar starts where its background does.
    ProgressBar* bar = back->addAt(make<ProgressBar>(), back->size().at(0, 0.5f), anchors::kLeft);
    bar->showFile("img/game/ui/blood_forground.png");
    bar->setPercentage(80);
}
