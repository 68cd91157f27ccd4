#pragma once
// Time and chance come through here so that due checks, dates written into files,
// shuffles and tips can be tested at fixed times and seeds.

#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <optional>
#include <utility>

class Clock {
public:
    QDateTime now() const { return fixed_ ? *fixed_ : QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }
    // Freezes the clock (tests); an empty value lets it run again.
    void setFixed(std::optional<QDateTime> when) { fixed_ = std::move(when); }

private:
    std::optional<QDateTime> fixed_;
};

class RandomSource {
public:
    RandomSource() : gen_(QRandomGenerator::securelySeeded()) {}
    void seed(quint32 value) { gen_.seed(value); }
    // A number from 0 to bound - 1.
    int bounded(int bound) { return bound <= 0 ? 0 : int(gen_.bounded(quint32(bound))); }
    QRandomGenerator& generator() { return gen_; }

private:
    QRandomGenerator gen_;
};
