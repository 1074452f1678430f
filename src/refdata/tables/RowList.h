#pragma once

#include <algorithm>
#include <vector>

/// Rows of a table. They stay valid for as long as the tables' manager lives, through any number of loads.
template <class Row>
using RowList = std::vector<const Row*>;

/// The first row whose `column` equals `value`; null when there is none, or no list.
template <class Row, class Column, class Value>
const Row* FindRow(const RowList<Row>* rows, Column Row::*column, const Value& value) {
    if (!rows) return nullptr;
    for (const Row* row : *rows) {
        if (row->*column == value) return row;
    }
    return nullptr;
}

/// Sorts by `column`, ascending. Equal rows keep their order.
template <class Row, class Column>
void SortRows(RowList<Row>& rows, Column Row::*column) {
    std::stable_sort(rows.begin(), rows.end(),
                     [column](const Row* a, const Row* b) { return a->*column < b->*column; });
}
