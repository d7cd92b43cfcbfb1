#pragma once
// SSentenceDue: what time passing asks of the town's jail. Serving a sentence passes days itself, so
// the jail takes the time room and time knows the jail only through this: as the clock reaches a
// minute, a sentence whose time has run is served. SPrison implements it.
class SSentenceDue {
public:
    virtual void ServeWhenDue() = 0;

protected:
    ~SSentenceDue() = default;
};
