// What the phones of a room showed of the countdown, and how long each text took from the host to the last guest.
#pragma once

#include "engine/Json.h"
#include "engine/time/FrameLoop.h"

#include <map>
#include <vector>

// On the host, the moment its countdown changed to the text; on a guest, the moment the frame that shows it was drawn.
struct Shown {
    QString text;
    double moment;
};
using Showings = std::vector<Shown>;

// One line of JSON, [[text, moment], ...], which a probe prints and the benchmark reads.
inline QString ToLine(const Showings& showings)
{
    Json line = Json::array();
    for (const auto& [text, moment] : showings)
        line.push_back(Json::array({text, moment}));
    return ToText(line);
}

inline Showings FromLine(const QString& line)
{
    Showings showings;
    for (const Json& shown : ParseJson(line))
        showings.push_back({shown.at(0).get<QString>(), shown.at(1).get<double>()});
    return showings;
}

namespace detail {

inline std::map<QString, double> MomentsByText(const Showings& showings, const std::string& who)
{
    std::map<QString, double> moments;
    for (const auto& [text, moment] : showings) {
        if (!moments.emplace(text, moment).second)
            throw std::runtime_error(who + " showed \"" + text.toStdString() + "\" twice");
    }
    return moments;
}

} // namespace detail

// For each of the host's changes, how long after it the last of the guests drew the same text. The pairing is by text,
// so that a text which one phone shows and another does not cannot shift the others. A text that the host replaced
// within a frame (on its first frame it replaces the whole time that it starts with) can reach a guest together with
// the next one; the guest then shows it with the text that replaced it, or with whatever replaced that within a frame
// in turn. Throws when a guest never shows one of the host's changes, shows a text that the host never changed to,
// shows one twice, or shows one before the host did.
inline std::vector<double> DelaysToTheLastGuest(const Showings& host, const std::vector<Showings>& guests)
{
    if (host.empty() || guests.empty())
        throw std::runtime_error("there is nothing to pair without a change on the host and a guest");
    const std::map<QString, double> changed = detail::MomentsByText(host, "the host");
    const auto isReplacedWithinAFrame = [&](size_t change) {
        return change + 1 < host.size()
            && host[change + 1].moment - host[change].moment < 1000 * FrameLoop::FrameDuration;
    };

    std::vector<double> delays(host.size(), 0);
    for (size_t guest = 0; guest < guests.size(); ++guest) {
        const std::string who = "guest " + std::to_string(guest + 1);
        const std::map<QString, double> drawn = detail::MomentsByText(guests[guest], who);
        for (const auto& [text, moment] : drawn) {
            const auto change = changed.find(text);
            if (change == changed.end())
                throw std::runtime_error(who + " showed \"" + text.toStdString() + "\", which the host never did");
            if (moment < change->second)
                throw std::runtime_error(who + " showed \"" + text.toStdString() + "\" before the host did");
        }
        for (size_t change = 0; change < host.size(); ++change) {
            size_t shownAs = change;
            while (!drawn.contains(host[shownAs].text) && isReplacedWithinAFrame(shownAs))
                ++shownAs;
            const auto shown = drawn.find(host[shownAs].text);
            if (shown == drawn.end())
                throw std::runtime_error(who + " never showed \"" + host[change].text.toStdString() + '"');
            delays[change] = std::max(delays[change], shown->second - host[change].moment);
        }
    }
    return delays;
}
