#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"

/// The cells of a list that is filled again and again: the first cells are reused by index, missing ones are copied
/// from the template under the grid and named by their number, and cells beyond the count are hidden, never destroyed.
///
///     m_fishCells.Fill(rows.size(), "{0:03}_ScrollContents", 1, [&](UILureFishProperty& cell, size_t i) {...});
///
/// The owner keeps the template hidden; the cells belong to the grid's object.
template <class Cell>
class PooledList {
public:
    /// Without a template or a grid, `Fill` does nothing.
    void SetTemplate(Ref<Cell> cellTemplate, Ref<Grid> grid) {
        m_template = std::move(cellTemplate);
        m_grid = std::move(grid);
    }
    bool IsReady() const { return m_template && m_grid; }

    /// Shows `count` cells, filled in order by `fill(cell, index)`. A new cell is named by `nameFormat` with its index
    /// plus `firstNumber`. Returns false, touching nothing, when the list is not ready.
    template <class Filler>
    bool Fill(size_t count, std::string_view nameFormat, int firstNumber, const Filler& fill) {
        if (!IsReady()) return false;
        const bool shown = m_template->ActiveSelf();
        m_template->SetActive(true);
        for (size_t i = 0; i < count; ++i) {
            if (i >= m_cells.size()) m_cells.push_back(MakeCell(i, nameFormat, firstNumber));
            m_cells[i]->SetActive(true);
            fill(*m_cells[i], i);
        }
        for (size_t i = count; i < m_cells.size(); ++i) m_cells[i]->SetActive(false);
        m_template->SetActive(shown);
        m_grid->Reposition();
        return true;
    }

    /// Every cell made so far, shown or hidden; unset entries are cells whose objects are gone.
    const Refs<Cell>& Cells() const { return m_cells; }
    /// The cell at `index`, unset when there is none.
    Ref<Cell> At(int index) const {
        return index >= 0 && index < static_cast<int>(m_cells.size()) ? m_cells[index] : Ref<Cell>();
    }
    /// -1 when `object` is none of the cells.
    int IndexOf(const SceneObject& object) const {
        for (size_t i = 0; i < m_cells.size(); ++i) {
            if (m_cells[i] && &m_cells[i]->Object() == &object) return static_cast<int>(i);
        }
        return -1;
    }
    template <class Matches>
    int FindIndex(const Matches& matches) const {
        for (size_t i = 0; i < m_cells.size(); ++i) {
            if (m_cells[i] && matches(*m_cells[i])) return static_cast<int>(i);
        }
        return -1;
    }

    /// After a rebuild the grid settles in the next frames; this puts the view back to its start once it has.
    static Routine SettleAndRewind(Ref<Grid> grid, Ref<ScrollView> view) {
        constexpr float kSettleSeconds = 0.1f;
        co_await Seconds{kSettleSeconds};
        grid->Reposition();
        view->ResetPosition();
    }

private:
    Ref<Cell> MakeCell(size_t index, std::string_view nameFormat, int firstNumber) {
        Ref<Cell> cell = Scene::Instance().Instantiate(m_template, m_grid->Object());
        cell->Object().SetName(fmt::format(fmt::runtime(nameFormat), static_cast<int>(index) + firstNumber));
        return cell;
    }

    Ref<Cell> m_template;
    Ref<Grid> m_grid;
    Refs<Cell> m_cells;
};
