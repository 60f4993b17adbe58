// This subsystem is built in a later step.
