#pragma once

#include "kernel/message.h"

// Every box of the program goes through this seam: the program shows a modal box and waits for
// the user; the tests record the boxes instead, so that nothing blocks.
class MessageBoxes
{
public:
    virtual ~MessageBoxes();
    virtual void show(const Message &box) = 0;
};

// The program's boxes: modal, one OK button, over the active window.
class ModalMessageBoxes final : public MessageBoxes
{
public:
    void show(const Message &box) override;
};
