/*
 * Serves the game's texts by key from YAML tables, one table per language. Each lookup goes
 * through loaded(), which reads the tables again when the content folders have changed, settles
 * the language if that is still open, and hands out the shared state in `known`. choose() merges
 * the chosen table with the English one, so that a lookup needs just one search. The choice itself
 * is kept in the store under the table's file name and read back after a reset.
 */
#include "engine/ui/text/terms.h"

#include "engine/content/library.h"
#include "engine/platform/store.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {

constexpr const char* english = "en";
constexpr const char* name_key = "Language";
constexpr const char* preference = "Language";

// `in_use` is a merged copy, not a view of `tables`, so it has to be built again whenever the
// tables or the choice change. After a reread only `edition` carries over.
struct Languages {
    std::vector<std::string> folders;
    std::map<std::string, text::Table> tables; // by file name
    std::string chosen;
    bool choice_is_known = false;
    text::Table in_use;
    int edition = 0;
} known;

// Keys and items are parallel lists, so one index serves both. The table is a map, which would
// drop a repeated key silently; the result of emplace is what tells of it.
text::Table read_table(const std::string& file) {
    const Data data = content::read_yaml("text/" + file + ".yaml");
    text::Table table;
    for (size_t index = 0; index < data.as_map().keys.size(); ++index) {
        std::string entry = data.items[index].as_text();
        // A block of lines ends in a line break, which would count as one more line.
        if (entry.ends_with('\n')) entry.pop_back();
        if (!table.emplace(data.keys[index], std::move(entry)).second)
            data.items[index].fail(fmt::format("the term '{}' is there twice", data.keys[index]));
    }
    if (!table.contains(name_key)) data.fail(fmt::format("the table doesn't name its '{}'", name_key));
    return table;
}

// Choosing the same file again leaves `edition` alone, so nobody who watches it rebuilds for
// nothing. A reread clears `chosen`, and with that the merge runs again.
void choose(const std::string& file) {
    known.choice_is_known = true;
    if (known.chosen == file) return;
    known.chosen = file;
    known.in_use = known.tables[file];
    // insert keeps the entries that are already there, so English fills only the gaps.
    known.in_use.insert(known.tables[english].begin(), known.tables[english].end());
    ++known.edition;
}

const Languages& loaded() {
    if (known.folders != content::folders()) {
        // English is read first and by name, as every other language falls back on it; the loop
        // skips it to avoid reading it twice.
        std::map<std::string, text::Table> tables{{english, read_table(english)}};
        for (const std::string& file : content::list_files("text", ".yaml"))
            if (file != english) tables[file] = read_table(file);
        // The old edition is carried along for choose() to raise: after 3 comes 4. Starting from 0
        // again could repeat a number that a caller has already seen.
        known = {.folders = content::folders(), .tables = std::move(tables), .edition = known.edition};
    }
    if (!known.choice_is_known) {
        const Data remembered = store::get(preference);
        const Data* file = remembered.find("table");
        // A remembered table that the present folders no longer hold gives way to English.
        choose(file && known.tables.contains(file->text) ? file->text : english);
    }
    return known;
}

// The tables stay loaded over a reset. Only the choice is read from the store again, at the next
// lookup.
const world::System forget_choice(world::Phase::Reset, [] { known.choice_is_known = false; });

std::optional<int> chosen_year;
const world::System forget_year(world::Phase::Reset, [] { chosen_year.reset(); });

/// Of the device's local date, unless a test has chosen one.
int this_year() {
    if (chosen_year) return *chosen_year;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 124 stands for 2024.
    return local.tm_year + 1900;
}

} // namespace

const text::Table& text::table() {
    return loaded().in_use;
}

int text::edition() {
    return loaded().edition;
}

bool text::has(std::string_view key) {
    return table().contains(key);
}

std::string text::get(std::string_view key, Placeholders placeholders) {
    const auto entry = table().find(key);
    if (entry == table().end()) {
        report_error(fmt::format("there is no term '{}'", key));
        return std::string(key);
    }
    std::string result = entry->second;
    // The doubled braces are fmt's escape: the name Amount gives the mark {[Amount]}. Marks are
    // filled in the order of the list, so a value may itself contain the mark of a later one.
    for (const Placeholder& placeholder : placeholders)
        result = replace_all(std::move(result), fmt::format("{{[{}]}}", placeholder.name), placeholder.value);
    // This comes after the caller's placeholders, so a Year among them wins over the calendar.
    if (result.find(year_placeholder) != result.npos)
        result = replace_all(std::move(result), year_placeholder, std::to_string(this_year()));
    return result;
}

void text::set_year(std::optional<int> year) {
    chosen_year = year;
}

List<std::string> text::lines(std::string_view key, Placeholders placeholders) {
    return split(get(key, placeholders), '\n');
}

List<std::string> text::languages() {
    List<std::string> names;
    // The map sorts by file name, and so the names come in that order rather than alphabetically.
    for (const auto& [file, entries] : loaded().tables) names.push_back(entries.at(name_key));
    return names;
}

std::string text::language() {
    return get(name_key);
}

void text::set_language(const std::string& name) {
    for (const auto& [file, entries] : loaded().tables) {
        // If two tables give themselves the same name, the one whose file name sorts first is
        // taken.
        if (entries.at(name_key) != name) continue;
        choose(file);
        Data record = Data::map();
        record.set("table", Data::quoted(file));
        return store::set(preference, record);
    }
    throw GameError(fmt::format("there is no language '{}'", name));
}

void read_value(Term& value, const Data& data, const Reader& reader) {
    read_value(value.key, data, reader);
    // An empty key passes without a check, since a Term without a key converts to false.
    if (value && !text::has(value.key)) data.fail(fmt::format("there is no term '{}'", value.key));
}

Data write_value(const Term& value) {
    return Data::quoted(value.key);
}

} // namespace engine
