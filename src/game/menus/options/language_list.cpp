/*
 * Builds one button per language on creation and makes the current language's button the page's
 * first selection. A choice sets the language before raising OnChange, so listeners already read
 * the new texts.
 */
#include "game/menus/options/language_list.h"

#include "engine/ui/text.h"
#include "game/menus/pages.h"

DESCRIBE(LanguageList, Entry, OnChange)
DESCRIBE(LanguageChoice, Language, Choose)

void LanguageList::on_create() {
    Pages& page = *get_in_parents<Pages>();
    for (const std::string& language : text::languages()) {
        const Ref<Button> entry = clone_under(Entry, *this);
        entry->get<LanguageChoice>()->Language = language;
        entry->get_in_children<Text>().front()->text = language;
        if (language == text::language()) page.FirstSelected = entry;
    }
    // Comes after the loop, so the cloned buttons exist when the controls are gathered.
    page.GatherAllControls();
}

void LanguageChoice::Choose() {
    text::set_language(Language);
    get_in_parents<LanguageList>()->OnChange();
}
