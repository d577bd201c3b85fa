import java.lang.ref.WeakReference;

/** An activity for JavaTest.cpp that lacks most methods, throws, and watches what it is given. */
final class OddActivity {
    private static WeakReference<String> lastText;
    static boolean textWasFreed;

    static void take(int number, String text) {
        if (number == -7 && text.equals("猎龙")) lastText = new WeakReference<>(text);
    }

    static void fail() { throw new IllegalStateException("as the test expects"); }

    static void collect() {
        System.gc();
        textWasFreed = lastText != null && lastText.get() == null;
    }
}
