#pragma once

class SeqYield;

// An SDK routine: a resumable step function. Step runs it to its next yield (false once it has
// ended); Current is what it yielded last.
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    virtual bool Step() = 0;
    virtual const SeqYield& Current() const = 0;
};
