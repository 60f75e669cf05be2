package org.example.shapes;

import java.util.ArrayList;
import java.util.List;

/**
 * Keeps shapes and sums their areas.
 * @author nobody
 */
public final class Sample {
    private static final double RATIO = 1.5e-3;
    private final List<Double> sizes = new ArrayList<>();

    // Adds one size; negative sizes are refused.
    public boolean add(double size) {
        if (size < 0) {
            return false;
        }
        sizes.add(size);
        return true;
    }

    /* The total area of squares of the given sizes. */
    public double total() {
        double sum = 0.0;
        for (double s : sizes) {
            sum += s * s;
        }
        return sum * RATIO + 0x1F;
    }

    @Override
    public String toString() {
        char c = '\n';
        return "Sample[" + sizes.size() + " sizes]" + c;
    }
}
