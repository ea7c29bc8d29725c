/*
 * Holds the rows in the order they were added and two lists of row indexes, one sorted by kod and
 * one by the collation key of periox. Switching the order just selects the other list, and the
 * current row is kept as a row index, so it survives both switches and insertions. Lookups switch
 * to the matching order and then search its list by bisection.
 */
#include "data/table/coef_table.h"

#include "data/table/greek_collation.h"

#include <algorithm>

namespace tessaro {

CoefTable::CoefTable() : comboPeriox_{std::string()} {}

void CoefTable::AddRow(CoefRow row) {
    const std::size_t index = rows_.size();
    perioxKeys_.push_back(GreekSortKey(row.periox));
    // Read before the row is moved away. With kod 30 added and then 10, byKod_ becomes 1, 0.
    const std::int32_t kod = row.kod;
    rows_.push_back(std::move(row));

    // upper_bound: a row equal to earlier ones goes after them.
    auto kodAt = std::upper_bound(byKod_.begin(), byKod_.end(), kod,
                                  [&](std::int32_t k, std::size_t i) { return k < rows_[i].kod; });
    byKod_.insert(kodAt, index);
    const std::string& key = perioxKeys_[index];
    auto perioxAt = std::upper_bound(byPeriox_.begin(), byPeriox_.end(), key,
                                     [&](const std::string& k, std::size_t i) { return k < perioxKeys_[i]; });
    byPeriox_.insert(perioxAt, index);

    // Only the first row becomes current here; later rows leave the choice alone, even if they
    // sort before it.
    if (!current_) current_ = ActiveIndex().front();
}

void CoefTable::SetOrder(CoefOrder order) {
    if (order == order_) return;
    order_ = order;
    if (onOrderChanged_) onOrderChanged_();
}

void CoefTable::MoveToFirst() {
    if (!rows_.empty()) current_ = ActiveIndex().front();
}

std::optional<std::size_t> CoefTable::CurrentPosition() const {
    if (!current_) return std::nullopt;
    const auto& index = ActiveIndex();
    // A linear search, since current_ is a row index and not a position.
    return static_cast<std::size_t>(std::find(index.begin(), index.end(), *current_) - index.begin());
}

bool CoefTable::LocateByCode(std::int32_t code) {
    // The switch stays even when the search fails, and the handler runs while the old row is still
    // current.
    SetOrder(CoefOrder::Kod);
    auto at = std::lower_bound(byKod_.begin(), byKod_.end(), code,
                               [&](std::size_t i, std::int32_t k) { return rows_[i].kod < k; });
    // lower_bound stops at the first kod not below the code: among 10, 20, 20 a search for 15
    // stops at 20 and fails here.
    if (at == byKod_.end() || rows_[*at].kod != code) return false;
    current_ = *at;
    return true;
}

bool CoefTable::LocateByArea(std::string_view name) {
    SetOrder(CoefOrder::Periox);
    const std::string key = GreekSortKey(name);
    auto at = std::lower_bound(byPeriox_.begin(), byPeriox_.end(), key,
                               [&](std::size_t i, const std::string& k) { return perioxKeys_[i] < k; });
    // The key finds the place, but the name itself must match exactly, accents and case included.
    if (at == byPeriox_.end() || rows_[*at].periox != name) return false;
    current_ = *at;
    return true;
}

bool CoefTable::LocateSheetByCode(std::int32_t code, SheetCoefficients& out) {
    // On failure out keeps its former values.
    if (!LocateByCode(code)) return false;
    const CoefRow& row = rows_[*current_];
    for (std::size_t i = 0; i < 6; ++i) {
        out.a[i] = row.a[i];
        out.b[i] = row.b[i];
    }
    return true;
}

}  // namespace tessaro
