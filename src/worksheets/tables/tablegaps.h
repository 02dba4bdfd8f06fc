#pragma once

// The numbers a new table hides for the pupils to fill in, chosen before
// it is made (from the command line or a preset); a window's buttons hide
// and show numbers on the page itself.

struct TableGaps {
    bool all = false;
    bool random = false;   // as "Hide Random": twenty draws, a number may come up twice
    int singles = 0;       // that many numbers at random
    int rows = 0;          // that many whole rows at random
    bool operator==(const TableGaps& o) const
    {
        return all == o.all && random == o.random && singles == o.singles && rows == o.rows;
    }
};
