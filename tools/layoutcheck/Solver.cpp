/*
 * Searches depth first for a line of drops and deals that wins a level, and can replay such a line
 * by itself. Solve runs the search in rounds, each allowing one more deal, while ProveFrom runs it
 * once from a given state with the whole queue allowed. Both reset the shared script, deal budget,
 * node count, visited keys and current line before they call Search, which leaves the winning path
 * in the line. Search recurses over the candidates from Moves, best score first once the script
 * has run out.
 */
#include "Solver.h"

#include <algorithm>

namespace layoutcheck {

using namespace huelink;

namespace {

std::uint64_t HashBytes(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    // Final mix so that near keys spread over the table.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
}

// Derives the deals from how far the queue has been dealt, at three groups a deal: a next index of
// 6 gives 2.
int DealsUsed(const rules::LevelState& state) { return state.deck.nextIndex / 3; }

}  // namespace

// The level is held by reference and has to outlive the solver.
Solver::Solver(const rules::Level& level, const SolverOptions options) : _level(level), _options(options) {}

SolveResult Solver::Solve(const std::vector<ScriptedMove>& script) {
    _script = script;
    SolveResult result;
    const int queueSize = static_cast<int>(_level.Queue().size());
    const rules::LevelState start = _level.Start();
    const int neededGroups = _level.RemainingDrops(start);
    // Rounded up, since a deal brings three groups: 7 groups needed give (7 + 2) / 3 = 3 deals.
    const int fewestDeals = std::max(1, (neededGroups + 2) / 3);
    const int mostDeals = std::max(1, (queueSize + 2) / 3);
    if (neededGroups > queueSize) {
        result.failure = "the steps have " + std::to_string(neededGroups) + " tile groups but the queue only " +
                         std::to_string(queueSize) + " block groups";
        return result;
    }
    _nodes = 0;
    bool anyRoundCut = false;
    for (_maxDeals = fewestDeals; _maxDeals <= mostDeals; ++_maxDeals) {
        // A state that failed with fewer deals may win with one more, so nothing visited carries
        // over between rounds. The node count does carry over, as the limit covers all the rounds
        // together.
        _visited.clear();
        _line.clear();
        _hitLimit = false;
        const bool won = Search(start, 0);
        if (won) {
            result.won = true;
            result.minimal = !anyRoundCut;
            result.line = _line;
            break;
        }
        anyRoundCut = anyRoundCut || _hitLimit;
        if (_nodes >= _options.nodeLimit) {
            break;
        }
    }
    if (!result.won && (_hitLimit || anyRoundCut)) {
        // The rounds ran out of states before a line turned up: one more search that may use
        // the whole queue, with a budget of its own, still proves the level (not with the
        // fewest deals).
        const std::int64_t roundNodes = _nodes;
        _maxDeals = mostDeals;
        _nodes = 0;
        _visited.clear();
        _line.clear();
        _hitLimit = false;
        if (Search(start, 0)) {
            result.won = true;
            result.minimal = false;
            result.line = _line;
        }
        _nodes += roundNodes;
    }
    result.nodes = _nodes;
    if (!result.won) {
        result.failure = _hitLimit || anyRoundCut ? "no winning line found within the node limit (" +
                                                        std::to_string(_options.nodeLimit) + " states)"
                                                  : "no winning line exists: every order of drops and deals gets stuck";
        return result;
    }
    // Count what the line used: the first deal, every tap and every deal of an emptied deck.
    int deals = 1;
    for (const LineEntry& entry : result.line) {
        deals += entry.move.kind == MoveKind::DEAL || entry.dealtAgain ? 1 : 0;
        result.groupsDropped += entry.move.kind == MoveKind::DROP ? 1 : 0;
    }
    result.deals = deals;
    result.groupsDealt = std::min(queueSize, deals * 3);
    return result;
}

// The deals already made count towards the budget, so it is at least as large as the state's own
// count. LOST needs a search that ran through without meeting the limit; a cut search proves
// nothing and gives UNKNOWN.
Proof Solver::ProveFrom(const rules::LevelState& state) {
    _script.clear();
    _maxDeals = std::max(DealsUsed(state), (static_cast<int>(_level.Queue().size()) + 2) / 3);
    _nodes = 0;
    _visited.clear();
    _line.clear();
    _hitLimit = false;
    if (Search(state, 0)) {
        return Proof::WINNABLE;
    }
    return _hitLimit ? Proof::UNKNOWN : Proof::LOST;
}

bool Solver::WithinBudget(const rules::LevelState& state) const { return DealsUsed(state) <= _maxDeals; }

// Packs what tells one state of play from another into bytes and hashes them. Whatever decides
// future play has to go in, because Search drops a state whose key it has seen.
std::uint64_t Solver::Key(const rules::LevelState& state) const {
    std::vector<std::uint8_t> key;
    key.reserve(256);
    const auto pushNumber = [&key](const int value) {
        key.push_back(static_cast<std::uint8_t>(value & 0xff));
        key.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
    };
    pushNumber(state.step);
    pushNumber(state.deck.nextIndex);
    for (const std::vector<int>& column : state.deck.columns) {
        // The length in front marks where a column ends; without it the columns {1, 2}, {3} and
        // {1}, {2, 3} would give the same bytes.
        pushNumber(static_cast<int>(column.size()));
        for (const int position : column) {
            pushNumber(position);
        }
    }
    _level.Step(state.step).AppendKey(state.board, key);
    return HashBytes(key);
}

// Ranks a move for ordering only; no move is dropped for a low score. A group of 3 tiles that
// completes its link group, with one colour forced and 4 groups in the column, gets 3 + 1000 + 20
// + 4 = 1027.
int Solver::Score(const rules::LevelState& state, const Move& move) const {
    if (move.kind == MoveKind::DEAL) {
        return -1000000;
    }
    const rules::StepBoard& board = _level.Step(state.step);
    int score = board.TileGroupTileCount(move.tileGroup);
    // Filling the last open group of a link group clears it and may open others.
    bool completes = true;
    for (const int member : board.TileGroupsOf(board.LinkGroupOf(move.tileGroup))) {
        completes = completes && (member == move.tileGroup ||
                                  state.board.tileGroups[static_cast<size_t>(member)] != rules::TileGroupState::OPEN);
    }
    score += completes ? 1000 : 0;
    // A group whose colours are already forced is hard to fill later: take the chance.
    const int firstTile = board.FirstTileOf(move.tileGroup);
    for (int tile = 0; tile < board.TileGroupTileCount(move.tileGroup); ++tile) {
        score += state.board.forcedColor[static_cast<size_t>(firstTile + tile)] != ColorType::NONE ? 20 : 0;
    }
    // Prefer the column with more groups under its top: it uncovers one of them.
    score += static_cast<int>(state.deck.columns[static_cast<size_t>(move.column)].size());
    return score;
}

// Under the script the list holds just the scripted move, a drop in each placement that the level
// accepts, and an empty list makes that branch fail. Past the script it holds the legal drops, and
// a deal if the budget allows one.
std::vector<Move> Solver::Moves(const rules::LevelState& state, const size_t scriptPosition) const {
    std::vector<Move> moves;
    const rules::StepBoard& board = _level.Step(state.step);
    const bool scripted = scriptPosition < _script.size();
    if (scripted && _script[scriptPosition].isDeck) {
        if (_level.CanDeal(state)) {
            moves.push_back(Move{MoveKind::DEAL, 0, 0, {}});
        }
        return moves;
    }
    for (int column = 0; column < rules::kDeckColumns; ++column) {
        if (scripted && column != _script[scriptPosition].column) {
            continue;
        }
        const int top = state.deck.Top(column);
        if (top < 0) {
            continue;
        }
        const OrientationType orientation = _level.Queue()[static_cast<size_t>(top)].orientation;
        for (int tileGroup = 0; tileGroup < board.TileGroupCount(); ++tileGroup) {
            if (scripted && tileGroup != _script[scriptPosition].tileGroup) {
                continue;
            }
            for (const rules::Placement& placement : board.Placements(tileGroup, orientation)) {
                if (_level.CanDrop(state, column, tileGroup, placement)) {
                    moves.push_back(Move{MoveKind::DROP, column, tileGroup, placement});
                }
            }
        }
    }
    if (!scripted && _level.CanDeal(state) && DealsUsed(state) < _maxDeals) {
        moves.push_back(Move{MoveKind::DEAL, 0, 0, {}});
    }
    if (!scripted) {
        std::stable_sort(moves.begin(), moves.end(),
                         [&](const Move& a, const Move& b) { return Score(state, a) > Score(state, b); });
    }
    return moves;
}

// Tests for a win before the limit, so a winning state still counts once the nodes are used up. On
// success the moves stay in _line; on failure each one is popped again, so the caller finds _line
// as it left it.
bool Solver::Search(const rules::LevelState& state, const size_t scriptPosition) {
    if (_level.IsWon(state)) {
        return true;
    }
    if (_nodes >= _options.nodeLimit) {
        _hitLimit = true;
        return false;
    }
    ++_nodes;
    const bool scripted = scriptPosition < _script.size();
    if (!scripted) {
        // Every open tile group takes one drop: the groups on the deck and those the remaining
        // deals may bring must be enough.
        const int dealable =
            std::max(0, std::min(static_cast<int>(_level.Queue().size()), _maxDeals * 3) - state.deck.nextIndex);
        // With 3 groups on the deck, a next index of 3 and 2 deals allowed from a queue of 12,
        // min(12, 6) - 3 = 3 more may come: 7 remaining drops are too many, 6 are not. The floor
        // at 0 covers scripted deals, which Moves does not hold to the budget.
        if (_level.RemainingDrops(state) > state.deck.GroupCount() + dealable) {
            return false;
        }
        if (!_visited.insert(Key(state)).second) {
            return false;
        }
    }
    for (const Move& move : Moves(state, scriptPosition)) {
        rules::LevelState next = state;
        LineEntry entry;
        entry.step = state.step;
        entry.move = move;
        entry.scripted = scripted;
        if (move.kind == MoveKind::DEAL) {
            _level.Deal(next);
        } else {
            entry.queueIndex = next.deck.Top(move.column);
            entry.dealtAgain = _level.Drop(next, move.column, move.tileGroup, move.placement).dealtAgain;
            // A drop that empties the deck can deal again by itself, past the check in Moves, so
            // the budget is tested here as well.
            if (!WithinBudget(next)) {
                continue;
            }
        }
        _line.push_back(entry);
        if (Search(next, scripted ? scriptPosition + 1 : scriptPosition)) {
            return true;
        }
        _line.pop_back();
    }
    return false;
}

// Uses just the moves of the entries and asks the level about each, so it does not rely on the
// search's bookkeeping. The reason numbers moves from 0 and is left untouched on success.
bool ReplayLine(const rules::Level& level, const std::vector<LineEntry>& line, std::string& reason) {
    rules::LevelState state = level.Start();
    for (size_t index = 0; index < line.size(); ++index) {
        const LineEntry& entry = line[index];
        if (entry.move.kind == MoveKind::DEAL) {
            if (!level.CanDeal(state)) {
                reason = "move " + std::to_string(index) + ": the box has nothing left to deal";
                return false;
            }
            level.Deal(state);
            continue;
        }
        if (!level.CanDrop(state, entry.move.column, entry.move.tileGroup, entry.move.placement)) {
            reason = "move " + std::to_string(index) + ": the drop is refused";
            return false;
        }
        level.Drop(state, entry.move.column, entry.move.tileGroup, entry.move.placement);
    }
    if (!level.IsWon(state)) {
        reason = "the line ends before the last step is complete";
        return false;
    }
    return true;
}

}  // namespace layoutcheck
