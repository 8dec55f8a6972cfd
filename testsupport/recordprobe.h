#ifndef TESTSUPPORT_RECORDPROBE_H
#define TESTSUPPORT_RECORDPROBE_H

#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <type_traits>
#include <vector>

namespace testsupport {

// Number of scalars in a (possibly nested) array type, or 1 for a scalar or an element record.
template <class T>
constexpr int flatSize()
{
    if constexpr (std::is_array_v<T>)
        return int(std::extent_v<T>) * flatSize<std::remove_extent_t<T>>();
    else
        return 1;
}

// Entry `i` of a nested array counted row by row.
template <class T>
auto &flatAt(T &a, int i)
{
    if constexpr (std::is_array_v<T>) {
        constexpr int inner = flatSize<std::remove_extent_t<T>>();
        return flatAt(a[i / inner], i % inner);
    } else {
        return a;
    }
}

// The first, a middle and the last index of `n` entries, and every index whose expected
// value differs from the first one's.
inline std::vector<int> startMiddleEnd(int n, const std::function<qint64(int)> &expected = {})
{
    std::set<int> picks{0, std::min(n / 2 + 1, n - 1), n - 1};
    for (int i = 1; expected && i < n; ++i)
        if (expected(i) != expected(0))
            picks.insert(i);
    return std::vector<int>(picks.begin(), picks.end());
}

// A table of the scalar members of a parameter record and their defaults. Array members
// are probed at their start, middle and end, and wherever their default differs from
// their first entry's. The table can check a record against the
// defaults, write distinct values into every probed scalar, and check a record against
// values read before.
template <class Record>
class ProbeTable
{
public:
    struct Probe
    {
        QString name;
        std::function<qint64(Record &)> get;
        std::function<void(Record &, qint64)> set;
        qint64 expected;
        bool kept = false; // a member without a default: 0 when new, kept by a reset
    };

    // One scalar; `access` returns a reference to it.
    template <class Access>
    ProbeTable &one(const QString &name, Access access, qint64 expected)
    {
        m_probes.push_back({name, [access](Record &r) { return qint64(access(r)); },
                            [access](Record &r, qint64 v) { access(r) = std::remove_reference_t<decltype(access(r))>(v); },
                            expected});
        return *this;
    }

    // An array of scalars, nested arrays flattened row by row; entry i expects expected(i).
    // A `size` of 0 or more is checked against the array's scalar count.
    template <class Access>
    ProbeTable &array(const QString &name, Access access, std::function<qint64(int)> expected, int size = -1)
    {
        using A = std::remove_reference_t<decltype(access(std::declval<Record &>()))>;
        checkSize<A>(name, size);
        for (int i : startMiddleEnd(flatSize<A>(), expected))
            one(QStringLiteral("%1[%2]").arg(name).arg(i), [access, i](Record &r) -> auto & {
                return flatAt(access(r), i);
            }, expected(i));
        return *this;
    }

    template <class Access>
    ProbeTable &array(const QString &name, Access access, qint64 expected, int size = -1)
    {
        return array(name, access, [expected](int) { return expected; }, size);
    }

    // An array (nested arrays flattened) of element records; `member` picks a scalar or a
    // scalar array of an element. Expects expected(element, scalar within the member).
    template <class Access, class Member>
    ProbeTable &elements(const QString &name, Access access, Member member, std::function<qint64(int, int)> expected,
                         int size = -1)
    {
        using A = std::remove_reference_t<decltype(access(std::declval<Record &>()))>;
        using M = std::remove_reference_t<decltype(member(flatAt(std::declval<A &>(), 0)))>;
        checkSize<A>(name, size);
        for (int e : startMiddleEnd(flatSize<A>()))
            for (int i : startMiddleEnd(flatSize<M>(), [&](int k) { return expected(e, k); }))
                one(QStringLiteral("%1[%2].%3").arg(name).arg(e).arg(i), [access, member, e, i](Record &r) -> auto & {
                    return flatAt(member(flatAt(access(r), e)), i);
                }, expected(e, i));
        return *this;
    }

    template <class Access, class Member>
    ProbeTable &elements(const QString &name, Access access, Member member, qint64 expected, int size = -1)
    {
        return elements(name, access, member, [expected](int, int) { return expected; }, size);
    }

    // The probes that `add` adds to this table are members without a default.
    template <class Add>
    ProbeTable &unset(Add add)
    {
        const std::size_t from = m_probes.size();
        add(*this);
        for (std::size_t k = from; k < m_probes.size(); ++k)
            m_probes[k].kept = true;
        return *this;
    }

    // Probes that differ from their defaults, as "name: actual != expected".
    QStringList mismatches(Record &r) const
    {
        return differing(r, [this](std::size_t k) { return m_probes[k].expected; });
    }

    // Writes a distinct value into every probe and returns what each then reads back.
    std::vector<qint64> scramble(Record &r, qint64 base = 7) const
    {
        for (std::size_t k = 0; k < m_probes.size(); ++k)
            m_probes[k].set(r, base + qint64(k));
        std::vector<qint64> values;
        for (const Probe &p : m_probes)
            values.push_back(p.get(r));
        return values;
    }

    // Probes that differ from `values` (as returned by scramble()).
    QStringList mismatches(Record &r, const std::vector<qint64> &values) const
    {
        return differing(r, [&values](std::size_t k) { return values[k]; });
    }

    // After a reset of a record scrambled to `values`: probes that differ from their defaults,
    // or from their value in `values` where the member has no default.
    QStringList resetMismatches(Record &r, const std::vector<qint64> &values) const
    {
        return differing(r, [&](std::size_t k) { return m_probes[k].kept ? values[k] : m_probes[k].expected; });
    }

    int size() const { return int(m_probes.size()); }

private:
    template <class Expected>
    QStringList differing(Record &r, Expected expected) const
    {
        QStringList bad;
        for (std::size_t k = 0; k < m_probes.size(); ++k)
            if (m_probes[k].get(r) != expected(k))
                bad << QStringLiteral("%1: %2 != %3").arg(m_probes[k].name).arg(m_probes[k].get(r)).arg(expected(k));
        return bad;
    }

    template <class A>
    void checkSize(const QString &name, int size)
    {
        if (size < 0)
            return;
        m_probes.push_back({name + QStringLiteral(" size"), [](Record &) { return qint64(flatSize<A>()); },
                            [](Record &, qint64) {}, size});
    }

    std::vector<Probe> m_probes;
};

} // namespace testsupport

#endif
