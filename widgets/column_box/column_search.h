#pragma once

// How many of the indices 0 to count - 1, from the first, meet a condition that a run of them
// from the first meets and none after it does; found by halving the range.
template <typename Index, typename Condition> Index countMeeting(Index count, Condition meets)
{
    Index low = 0;
    Index high = count;
    while (low < high) {
        const Index middle = low + (high - low) / 2;
        if (meets(middle)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}
