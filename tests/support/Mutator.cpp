/*
 * Produces damaged input for tests from a single seeded generator, so the same seed and the same
 * sequence of calls give the same results. Bytes edits raw text, Shape swaps one JSON value for an
 * odd piece of text, and Values changes content while the JSON stays well formed. Shape and Values
 * choose their target through AnyValueOf. Adding, removing or reordering a random draw changes
 * everything that a given seed yields afterwards.
 */
#include "support/Mutator.h"

#include <climits>

namespace {

// Returns a copy of one element. The list must not be empty.
template <class List>
auto Pick(QRandomGenerator& random, const List& list)
{
    return list[random.bounded(static_cast<int>(std::size(list)))];
}

// Lists the value itself first and then everything below it, so the result is never empty. The
// pointers hold only until the tree is changed.
void Collect(Json& value, std::vector<Json*>& values)
{
    values.push_back(&value);
    if (value.is_structured()) {
        for (Json& member : value)
            Collect(member, values);
    }
}

} // namespace

QByteArray Mutator::Bytes(QByteArray bytes)
{
    static const QByteArrayList inserts{"\"",  "{",    "[",    "}", "null", "-", "1e999", "99999999999999999999",
                                        "\\u", "\r\n", "\xff", ":", "%",    "=", ";",     {1, '\0'}};
    // Makes one to three edits, but stops early once a cut has left nothing to edit.
    for (int edits = 1 + _random.bounded(3); edits > 0 && !bytes.isEmpty(); --edits) {
        const qsizetype at = _random.bounded(bytes.size());
        const int length = 1 + _random.bounded(8);
        // Out of ten draws, three overwrite a byte, two remove up to 8 bytes, three insert a
        // fragment, one repeats a slice and one cuts off the rest. Repeating 8 bytes 300 times
        // adds 2400.
        if (const int kind = _random.bounded(10); kind < 3)
            bytes[at] = static_cast<char>(_random.bounded(256));
        else if (kind < 5)
            bytes.remove(at, length);
        else if (kind < 8)
            bytes.insert(at, Pick(_random, inserts));
        else if (kind < 9)
            bytes.insert(at, bytes.mid(at, length).repeated(300));
        else
            bytes.truncate(at);
    }
    return bytes;
}

QByteArray Mutator::Shape(Json json)
{
    constexpr int Deep = 100'000;
    static const QByteArrayList shapes{"null",
                                       "true",
                                       "0",
                                       "-1",
                                       "0.5",
                                       "1e308",
                                       "-1e308",
                                       "4294967296",
                                       "-9223372036854775808",
                                       "18446744073709551615",
                                       R"("")",
                                       R"("7")",
                                       R"("\ud800")",
                                       "[]",
                                       "[null]",
                                       "[[]]",
                                       "{}",
                                       R"({"":{}})",
                                       QByteArray(Deep, '[') + QByteArray(Deep, ']'),
                                       QByteArray(R"({"a":)").repeated(Deep) + '0' + QByteArray(Deep, '}')};
    // Put in as text, since a Json nested that deeply cannot be printed.
    AnyValueOf(json) = "<mutation>";
    return ToText(json).toUtf8().replace(R"("<mutation>")", Pick(_random, shapes));
}

QByteArray Mutator::Values(Json json, int edits)
{
    for (; edits > 0; --edits) {
        // Copied, because the change below may overwrite or erase the value it came from.
        const Json other = AnyValueOf(json);
        ChangeValue(AnyValueOf(json), other);
    }
    return ToText(json).toUtf8();
}

QByteArray Mutator::Any(const Json& json)
{
    // A quarter of the draws go to Bytes, a quarter to Shape and half to Values.
    const int kind = _random.bounded(4);
    return kind == 0 ? Bytes(ToText(json).toUtf8()) : kind == 1 ? Shape(json) : Values(json, 1 + _random.bounded(3));
}

QByteArray Mutator::OddText()
{
    static const QByteArrayList texts{"",
                                      " ",
                                      "0",
                                      "-1",
                                      "nan",
                                      "{0}{1}{9}",
                                      "{0:>2000000000}",
                                      "{",
                                      "%1%n%s",
                                      "<b><img src='x'>",
                                      "../../../../etc/passwd",
                                      "/dev/zero",
                                      "file:///dev/zero",
                                      "https://",
                                      "a\r\nb: c",
                                      "\u202e\u0645\u200d\U0001F575",
                                      {"a\0b", 3},
                                      QByteArray(20'000, 'W')};
    return Pick(_random, texts);
}

int Mutator::OddNumber()
{
    constexpr std::array numbers{0, 1, 2, -1, 11, 1000, 100'000'000, INT_MAX, INT_MIN};
    return Pick(_random, numbers);
}

// Half of the time it goes down step by step, so that the few values near the top get their turn.
Json& Mutator::AnyValueOf(Json& json)
{
    // This branch gives every value in the tree the same chance, which favours the deep ones when
    // there are many.
    if (_random.bounded(2)) {
        std::vector<Json*> values;
        Collect(json, values);
        return *Pick(_random, values);
    }
    Json* value = &json;
    // Goes one level down with a chance of 7 in 8, and stops at a plain value or an empty
    // container.
    while (value->is_structured() && !value->empty() && _random.bounded(8))
        value = &*std::next(value->begin(), _random.bounded(static_cast<int>(value->size())));
    return *value;
}

void Mutator::ChangeValue(Json& value, const Json& other)
{
    // Prefers a different value of the same type from elsewhere in the document. Otherwise the
    // branches below make one up, while null and empty containers stay as they are.
    if (value.is_primitive() && value.type() == other.type() && value != other) {
        value = other;
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number()) {
        // Scaling keeps a float a float: 11 becomes 0.011.
        value = value.is_number_float() ? Json(OddNumber() * 1e-3) : Json(OddNumber());
    } else if (value.is_string()) {
        value = OddText().toStdString();
    } else if (value.is_structured() && !value.empty()) {
        const auto member = std::next(value.begin(), _random.bounded(static_cast<int>(value.size())));
        // One draw in six empties the container. For arrays, two more append 1 or 30 copies of the
        // member, and the rest erase it. Objects cannot hold a key twice, so those draws erase
        // there as well.
        if (const int kind = _random.bounded(6); kind == 0)
            value.clear();
        else if (kind < 3 && value.is_array())
            value.insert(value.end(), kind == 1 ? 1 : 30, Json(*member));
        else
            value.erase(member);
    }
}
