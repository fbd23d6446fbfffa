#include "editor/make_list.h"

#include "editor/in_quotes.h"
#include "editor/list_writer.h"
#include "text/plain_name.h"

namespace lumble {

std::string nameProblem(const std::string& name, const std::string& what)
{
    if (name.empty())
        return "the " + what + " needs a name";
    if (!isPlainName(name))
        return "the " + what + " name " + inQuotes(name) +
               " must be one plain name, without \"/\" or control characters";
    if (name.starts_with('.'))
        return "the " + what + " name " + inQuotes(name) +
               " must not begin with \".\", which hides it from the game";
    // Room for the hidden name it is made under.
    if (name.size() > 200)
        return "the " + what + " name " + inQuotes(name) + " is too long";
    return {};
}

ListOutcome makeList(const ListRequest& request, const PictureFinder& pictures)
{
    ListOutcome outcome;
    NewList list{request.name, request.group, request.language, {}, {}};
    list.licences = "The pictures of the word list \"" + request.name + "\" and their licences.\n\n";
    for (const auto& entry : request.entries) {
        const auto picture = pictures.find(entry);
        if (!picture) {
            outcome.lines.push_back(entry.word + ": no picture found; left out of the list");
            outcome.missing.push_back(entry.word);
            continue;
        }
        outcome.lines.push_back(entry.word + ": " + picture->shown);
        const std::string name = itemName(entry);
        list.items.push_back({name, picture->file});
        list.licences += request.group + "/" + name + ": " + picture->credit + "\n";
    }
    if (list.items.empty()) {
        outcome.problem = "no entry got a picture, so no list was written";
        return outcome;
    }
    outcome.problem = writeList(request.library, list);
    if (outcome.problem.empty())
        outcome.written = list.items.size();
    return outcome;
}

} // namespace lumble
