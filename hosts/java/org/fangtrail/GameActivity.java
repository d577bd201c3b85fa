package org.fangtrail;

/**
 * The Java side of the game: loads the library, drives it, and passes on what it asks for.
 *
 * <p>The library finds this class, its static methods and {@code VERBOSE} by name.
 */
public final class GameActivity {
    /**
     * What an app supplies. It is called on the engine's thread in the middle of a frame, and so
     * may call no native but {@link #payCallBack} and {@link #SDKPlatform} before it returns.
     */
    public interface Services {
        /**
         * Takes a payment, and answers it once through {@link #payCallBack}. Until then the game
         * should get neither input nor frames, so that the buyer is still there for the answer.
         */
        void pay(String payPoint);

        /** Asks whether the player wants to leave. */
        void askToExit();

        /** A statistics record or a notice, by the name of its method below. */
        void record(String name, int... values);
    }

    public static final int PAID = 1, NOT_PAID = 0;
    public static final int TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 2, TOUCH_CANCELLED = 3;
    public static final int BACK_KEY = 6;

    /** With -Dfangtrail.verbose=true the library shows its debug lines. */
    private static final boolean VERBOSE = Boolean.getBoolean("fangtrail.verbose");

    private static Services services;

    static {
        System.loadLibrary("fangtrail");
    }

    private GameActivity() {}

    // --- From any thread.

    /** Announces the id of the distribution platform, in decimal. */
    public static native void SDKPlatform(String id);

    /** Answers the payment in flight: {@link #PAID}, or anything else for a failure. */
    public static native void payCallBack(int result);

    // --- From the engine's thread, which is the one that starts the game. While no game is
    // running these do nothing.

    /** Opens the window and the menu, once per process. The data directory must exist. */
    public static boolean start(Services app, String assetRoot, String dataDirectory) {
        services = app;
        return launch(assetRoot, dataDirectory);
    }

    private static native boolean launch(String assetRoot, String dataDirectory);

    /** Waits for the next frame and plays it. False when it is time to {@link #shutDown}. */
    public static native boolean frame();

    /** In pixels from the window's top left. The window's own input needs no passing on. */
    public static native void touch(int phase, int finger, float x, float y);

    public static native void releaseKey(int keyCode);

    public static native void enterBackground();

    public static native void enterForeground();

    /** Lets the running scene save, and closes the window. */
    public static native void shutDown();

    // --- Called by the library.

    static void pay(String payPoint) { services.pay(payPoint); }

    static void exitGameDialog() { services.askToExit(); }

    static void openBuyDlg() { services.record("openBuyDlg"); }

    static void closeBuyDlg() { services.record("closeBuyDlg"); }

    static void buyOKRecord() { services.record("buyOKRecord"); }

    static void buyShopProductRecord(int id, int price) {
        services.record("buyShopProductRecord", id, price);
    }

    static void startGameLevelRecord(int level) { services.record("startGameLevelRecord", level); }

    static void endGameLevel(int level) { services.record("endGameLevel", level); }

    static void failGameLevelRecord(int level) { services.record("failGameLevelRecord", level); }

    static void killDinoNumRecord() { services.record("killDinoNumRecord"); }

    static void getRewardFromDoorRecord(int kind, int amount) {
        services.record("getRewardFromDoorRecord", kind, amount);
    }

    static void showMoreGame() { services.record("showMoreGame"); }

    static void sendFeedBackMail() { services.record("sendFeedBackMail"); }
}
