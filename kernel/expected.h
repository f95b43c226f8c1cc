// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// What a step that can fail gives back: its value, or the fault that left none, a text said to
// the user. Expected<> is a step that only acts.
template <class T = void> class [[nodiscard]] Expected
{
public:
    Expected(T value)
        : m_value(std::in_place_index<0>, std::move(value))
    {}
    static Expected Failed(QString fault)
    {
        return Expected(std::in_place_index<1>, std::move(fault));
    }

    explicit operator bool() const { return m_value.index() == 0; }
    // Only when it succeeded.
    const T &operator*() const & { return std::get<0>(m_value); }
    T &&operator*() && { return std::get<0>(std::move(m_value)); }
    const T *operator->() const { return &std::get<0>(m_value); }
    // Only when it failed.
    const QString &fault() const { return std::get<1>(m_value); }

private:
    Expected(std::in_place_index_t<1> failed, QString fault)
        : m_value(failed, std::move(fault))
    {}

    std::variant<T, QString> m_value;
};

template <> class [[nodiscard]] Expected<void>
{
public:
    Expected() = default;
    static Expected Failed(QString fault)
    {
        Expected failed;
        failed.m_fault = std::move(fault);
        return failed;
    }

    explicit operator bool() const { return !m_fault; }
    // Only when it failed.
    const QString &fault() const { return *m_fault; }

private:
    std::optional<QString> m_fault;
};
