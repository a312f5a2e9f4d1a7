#pragma once
// The Quatro solver on numbered deals, one after another on one core.

// Deals first .. first + deals - 1, each search given `limitSeconds` of CPU and the default
// memory: the share won, not won and left unknown, the share decided within 1 s, the CPU time
// to decide (median, 90th, 99th, 99.9th percentile, largest), the most positions one search
// entered and the process's peak memory.
void RunQuatroSet(long first, long deals, double limitSeconds);
