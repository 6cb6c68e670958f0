#pragma once

namespace rpg::bench {

// Runs the figure's work and its baseline's in the order `figureFirst` gives and flips it for the
// next iteration, so that neither of the two always finds the caches and the allocator warmed (or
// the pages dirtied) by the other.
template <class Figure, class Baseline>
void inTurns(bool& figureFirst, Figure&& figure, Baseline&& baseline) {
    if (figureFirst) {
        figure();
        baseline();
    } else {
        baseline();
        figure();
    }
    figureFirst = !figureFirst;
}

}  // namespace rpg::bench
